/*
 * Parses a job ticket through libsheaf and turns it into a tree of named nodes that can be
 * searched by name. The factory holds the parsed ticket until createJobObjTree walks it, copying
 * attributes into value nodes and nested objects into branches. Nodes file themselves under their
 * parent while being constructed, and the parent's branch then owns them. Lookups hand out weak
 * handles and parent links are plain pointers, so the root must be kept alive for as long as nodes
 * are in use.
 */
#include "JobObjectTree.h"

#include "ConvertToMac.h"
#include "OSDepend_import.h"
#include "SheafAttrValTypes.h"

#include <sheaf.h>

#include <boost/make_shared.hpp>

#include <cstdio>
#include <ctime>
#include <sstream>
#include <stdexcept>

namespace JobObjectTree {

namespace {

const std::size_t kReadBufferSize = 2048;
const std::size_t kDateTimeTextSize = 64;
const int kBaseYear = 1900;
const int kSecondsPerHour = 3600;
const int kSecondsPerMinute = 60;
// Types outside 0 to 2 are stored as this value; see makeModifyRecord.
const int kHighestRecordType = 3;

// Owns a node through the branch only once it has been filed; until then a
// failure leaves the node to whoever allocated it.
struct ArmedDeleter {
    bool armed = false;
    void operator()(TreeNodeBase *node) const {
        if (armed) delete node;
    }
};

// Initializes before each fetch, so callers need no set-up step of their own.
nimbic_engine::OSDimport *sheafFuncs() {
    nimbic_engine::OSDimport::initialize(std::string());
    return nimbic_engine::OSDimport::funcs();
}

// Releases libsheaf's attribute list on every way out.
class SetAttributes {
  public:
    explicit SetAttributes(sheaf_int_object_s *object) { sheafFuncs()->getSetAttributes(object, &m_list); }
    ~SetAttributes() {
        if (m_list != nullptr) sheafFuncs()->freeSetAttributesList(m_list);
    }
    // Copying is barred because two holders would free the same list twice.
    SetAttributes(const SetAttributes &) = delete;
    SetAttributes &operator=(const SetAttributes &) = delete;
    sheaf_int_attr_s **list() const { return m_list; }

  private:
    sheaf_int_attr_s **m_list = nullptr;
};

template <class T> void addParam(const char *name, const T &value, ObjectNode *node) {
    // Shared first, so that no failure can leak the value.
    const boost::shared_ptr<SheafAttrValTypes::SheafValueBase> held =
        boost::make_shared<SheafAttrValTypes::SheafValueContainer<T>>(value);
    // The pointer is not kept because the constructor files the node in its parent's branch, which
    // owns it from then on.
    new ParamNode(name, held, node);
}

// Building a std::string from a null pointer is undefined, so null library texts become empty
// here.
std::string textOrEmpty(const char *text) {
    return text != nullptr ? text : "";
}

// Maps ticket fields to std::tm, which counts years from 1900 and months from 0: 2024 and March
// become 124 and 2. Years before 1900 become 1900, and a month of 0 or less becomes January.
SheafAttrValTypes::DateTime makeDateTime(const sheaf_int_date_time_s *dt) {
    const nimbic_engine::OSDimport *f = sheafFuncs();
    std::tm fields{};
    const int year = f->getYear(dt);
    fields.tm_year = year < kBaseYear ? 0 : year - kBaseYear;
    const int month = f->getMonth(dt);
    fields.tm_mon = month <= 0 ? 0 : month - 1;
    fields.tm_mday = f->getDay(dt);
    fields.tm_hour = f->getHour(dt) < 0 ? 0 : f->getHour(dt);
    fields.tm_min = f->getMinute(dt) < 0 ? 0 : f->getMinute(dt);
    fields.tm_sec = f->getSecond(dt) < 0 ? 0 : f->getSecond(dt);
    // The ticket's wall-clock fields taken as UTC, so no daylight-saving rule
    // of the process's zone can shift them; str() breaks them down alike.
    const std::time_t local = timegm(&fields);
    // The offset is kept beside the time and not applied to it. An offset of 5 hours 30 minutes
    // gives 5 * 3600 + 30 * 60 = 19800 seconds.
    const int offset = f->getOffset(dt) * kSecondsPerHour + f->getOffsetMinute(dt) * kSecondsPerMinute;
    return SheafAttrValTypes::DateTime(static_cast<std::int64_t>(local), offset);
}

// Gathers all values of the attribute into one list and skips null entries. Texts the library does
// not supply become empty, and the time stays empty when there is no date or it cannot be turned
// into text.
SheafAttrValTypes::ModifyRecord makeModifyRecord(sheaf_int_attr_s *attr) {
    const nimbic_engine::OSDimport *f = sheafFuncs();
    SheafAttrValTypes::ModifyRecord records;
    while (f->hasNextValue(attr)) {
        const auto *m = static_cast<const sheaf_int_modified_s *>(f->nextValue(attr));
        if (m == nullptr) continue;
        SheafAttrValTypes::ModifyRecord::Record record;
        const sheaf_int_attr_s *modified = f->getModifiedAttribute(m);
        record.attribute = modified != nullptr ? textOrEmpty(f->getName(modified)) : "";
        record.modifiedBy = textOrEmpty(f->getModifiedBy(m));
        record.projectID = textOrEmpty(f->getProjectID(m));
        record.projectVersion = textOrEmpty(f->getProjectVersion(m));
        const int type = f->getModifiedType(m);
        // Both -1 and 7 end up as 3, so a stored type lies between 0 and 3.
        record.modificationType = type >= 0 && type < kHighestRecordType ? type : kHighestRecordType;
        const sheaf_int_date_time_s *dt = f->getDateTime(m);
        if (dt != nullptr) {
            char text[kDateTimeTextSize] = {};
            if (f->toStringDateTime(text, dt) != nullptr) record.time = text;
        }
        records.push_back(record);
    }
    return records;
}

// Declared early because parseAttribute and recursive_parser call each other for nested objects.
void recursive_parser(sheaf_int_object_s *object, ObjectNode *node);

// Chooses a reader by the attribute's type name. Most types make one node per value, so three
// integers become three nodes with the same name; integer lists and modify records become a single
// node. A type without a branch here adds no node. Each loop must call nextValue once per turn,
// before a null check can skip the value, or it would not advance.
void parseAttribute(sheaf_int_attr_s *attr, ObjectNode *node) {
    using namespace SheafAttrValTypes;
    const nimbic_engine::OSDimport *f = sheafFuncs();
    const std::string type = textOrEmpty(f->getValueType(attr));
    const char *name = f->getName(attr);
    if (name == nullptr) return;

    if (type == TypeID::String.str()) {
        while (f->hasNextValue(attr)) {
            const char *text = static_cast<const char *>(f->nextValue(attr));
            std::string narrow;
            // A null text still makes a node with an empty string, unlike the numeric types, which
            // skip null values.
            nimbic_engine::utf8str2mbstr(textOrEmpty(text), narrow);
            addParam(name, String(narrow.c_str(), 0, String::ABS_MAX_STR_LEN), node);
        }
    } else if (type == TypeID::Integer.str()) {
        while (f->hasNextValue(attr)) {
            const int *value = static_cast<const int *>(f->nextValue(attr));
            if (value == nullptr) continue;
            NumericVal<int> number(*value);
            addParam(name, number, node);
        }
    } else if (type == TypeID::Double.str()) {
        while (f->hasNextValue(attr)) {
            const double *value = static_cast<const double *>(f->nextValue(attr));
            if (value == nullptr) continue;
            NumericVal<double> number(0.0);
            number.set(*value);
            addParam(name, number, node);
        }
    } else if (type == TypeID::IntegerList.str()) {
        IntegerList list;
        while (f->hasNextValue(attr)) {
            const int *value = static_cast<const int *>(f->nextValue(attr));
            if (value != nullptr) list.push(*value);
        }
        const auto holder = boost::make_shared<SheafValueContainer<IntegerList>>(list);
        // The container is built here and not through addParam because this flag has to be set on
        // it. An attribute with no integers still gets a node, marked as having no value.
        holder->hasValue(list.size() != 0);
        new ParamNode(name, holder, node);
    } else if (type == TypeID::ModifyRecord.str()) {
        addParam(name, makeModifyRecord(attr), node);
    } else if (type == TypeID::Range.str()) {
        while (f->hasNextValue(attr)) {
            const auto *range = static_cast<const sheaf_int_range_s *>(f->nextValue(attr));
            if (range == nullptr) continue;
            addParam(name, Range(f->getLower(range), f->getUpper(range)), node);
        }
    } else if (type == TypeID::RGBColorVal.str()) {
        while (f->hasNextValue(attr)) {
            const auto *rgb = static_cast<const sheaf_RGB_s *>(f->nextValue(attr));
            if (rgb == nullptr) continue;
            addParam(name, RGBcolor(f->getRed(rgb), f->getGreen(rgb), f->getBlue(rgb)), node);
        }
    } else if (type == TypeID::StartPage.str()) {
        while (f->hasNextValue(attr)) {
            const auto *sp = static_cast<const sheaf_int_start_page_s *>(f->nextValue(attr));
            if (sp == nullptr) continue;
            addParam(name,
                     StartPage(static_cast<int>(f->getPage(sp)), f->getSheetSide(sp),
                               f->getDescription(sp)),
                     node);
        }
    } else if (type == TypeID::DateTime.str()) {
        while (f->hasNextValue(attr)) {
            const auto *dt = static_cast<const sheaf_int_date_time_s *>(f->nextValue(attr));
            if (dt == nullptr) continue;
            addParam(name, makeDateTime(dt), node);
        }
    } else if (type == TypeID::TimePeriod.str()) {
        while (f->hasNextValue(attr)) {
            const auto *tp = static_cast<const sheaf_time_period_s *>(f->nextValue(attr));
            if (tp == nullptr) continue;
            Tmperiod period;
            period.years = f->getYears(tp);
            period.months = f->getMonths(tp);
            period.days = f->getDays(tp);
            period.hours = f->getHours(tp);
            period.minutes = f->getMinutes(tp);
            period.seconds = f->getSeconds(tp);
            addParam(name, TimePeriod(period), node);
        }
    } else if (type == VT_OBJECT) {
        while (f->hasNextValue(attr)) {
            auto *child = static_cast<sheaf_int_object_s *>(f->nextValue(attr));
            // The node is made before the child is looked at, so a null child leaves an empty
            // object node in the tree.
            auto *childNode = new ObjectNode(name, node);
            recursive_parser(child, childNode);
        }
    }
}

void recursive_parser(sheaf_int_object_s *object, ObjectNode *node) {
    if (node == nullptr || object == nullptr) return;
    // The holder stays alive through the whole loop, including the descent into children, so the
    // attribute pointers remain valid until the last one is parsed.
    SetAttributes attributes(object);
    if (attributes.list() == nullptr) return;
    // The array has no count; a null entry marks its end.
    for (sheaf_int_attr_s **attr = attributes.list(); *attr != nullptr; ++attr)
        parseAttribute(*attr, node);
}

} // namespace

const std::string JOB_TICKET_OBJ_NAME = "JOB-TICKET-INFO";

TreeNodeBase::TreeNodeBase(const char *name, TreeNodeBase *parent)
    : m_name(name != nullptr ? name : ""), m_parent(parent) {}

TreeNodeBase::~TreeNodeBase() = default;

// Runs from the derived constructors. With no parent, or a parent that is a value node, the node
// is not filed and stays with its creator. A filed node is later deleted by the branch, so it must
// have been created with new.
void TreeNodeBase::attachToParent() {
    if (m_parent == nullptr || !m_parent->isObject()) return;
    static_cast<ObjectNode *>(m_parent)->m_branch.add(this);
}

NodeBranch::~NodeBranch() = default;

// Called while the node's own constructor is still running. If filing throws there, the language
// itself cleans up the half-built node, and a second delete from the shared pointer would be
// fatal, so the deleter starts disarmed.
boost::shared_ptr<TreeNodeBase> NodeBranch::add(TreeNodeBase *node) {
    if (node == nullptr) return boost::shared_ptr<TreeNodeBase>();
    boost::shared_ptr<TreeNodeBase> owner(node, ArmedDeleter());
    m_children.emplace(node->getAttrName(), owner);
    // Arming comes after emplace, the last step that can throw. The stored copy shares this
    // deleter, so setting it once covers both.
    boost::get_deleter<ArmedDeleter>(owner)->armed = true;
    return owner;
}

// The pointer already has an owner and deleter, so it is filed as it is. The node's parent link is
// not changed.
boost::shared_ptr<TreeNodeBase> NodeBranch::add(const boost::shared_ptr<TreeNodeBase> &node) {
    if (node) m_children.emplace(node->getAttrName(), node);
    return node;
}

// A null name returns all children; a name returns each child filed under it, or an empty list if
// there is none.
TreeNodeWkList NodeBranch::operator[](const char *name) const {
    TreeNodeWkList found;
    if (name == nullptr) {
        for (const auto &child : m_children)
            found.push_back(child.second);
        return found;
    }
    const auto range = m_children.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        found.push_back(it->second);
    return found;
}

std::list<std::string> NodeBranch::getAttrNameList() const {
    std::list<std::string> names;
    // Jumping to upper_bound skips repeats, so children a, a, b give the names a and b once each.
    for (auto it = m_children.begin(); it != m_children.end();
         it = m_children.upper_bound(it->first))
        names.push_back(it->first);
    return names;
}

// Takes ownership of the raw value, so the caller must not delete it afterwards.
ParamNode::ParamNode(const char *name, SheafAttrValTypes::SheafValueBase *value,
                     TreeNodeBase *parent)
    : TreeNodeBase(name, parent), m_value(value) {
    attachToParent();
}

ParamNode::ParamNode(const char *name,
                     const boost::shared_ptr<SheafAttrValTypes::SheafValueBase> &value,
                     TreeNodeBase *parent)
    : TreeNodeBase(name, parent), m_value(value) {
    attachToParent();
}

ParamNode::~ParamNode() = default;

ObjectNode::ObjectNode(const char *name, TreeNodeBase *parent) : TreeNodeBase(name, parent) {
    attachToParent();
}

ObjectNode::~ObjectNode() = default;

// Sets the parent link before filing. The node must not already sit in a branch, for instance by
// being constructed with a parent, because a second owner would delete it again.
boost::shared_ptr<TreeNodeBase> ObjectNode::insert(TreeNodeBase *node) {
    if (node != nullptr) node->setParent(this);
    return m_branch.add(node);
}

namespace {

// Keeps the order of the input and drops handles whose node is gone.
TreeNodeWkList filterKind(const TreeNodeWkList &nodes, bool objects) {
    TreeNodeWkList kept;
    for (const TreeNodeWkPtr &handle : nodes) {
        const boost::shared_ptr<TreeNodeBase> node = handle.lock();
        if (node && node->isObject() == objects) kept.push_back(handle);
    }
    return kept;
}

} // namespace

TreeNodeWkList ObjectNode::getObjNodeList(const char *name) const {
    return filterKind(m_branch[name], true);
}

TreeNodeWkList ObjectNode::getParamNodeList(const char *name) const {
    return filterKind(m_branch[name], false);
}

// Appends to the output list, so applying it to all handles of one level gathers the matching
// objects of the next. Handles that have expired or point to value nodes add nothing.
void ObjNodeName2PointerList::operator()(const TreeNodeWkPtr &handle) const {
    const boost::shared_ptr<TreeNodeBase> node = handle.lock();
    if (!node || !node->isObject() || m_out == nullptr) return;
    const TreeNodeWkList children =
        static_cast<const ObjectNode *>(node.get())->getObjNodeList(m_name.c_str());
    m_out->insert(m_out->end(), children.begin(), children.end());
}

// An expired handle gives null. The lock ends with this call, so the returned pointer relies on
// the tree being held elsewhere.
TreeNodeBase *getRootNode(const TreeNodeWkPtr &node) {
    return getRootNode(node.lock().get());
}

TreeNodeBase *getRootNode(TreeNodeBase *node) {
    while (node != nullptr && node->getParent() != nullptr)
        node = node->getParent();
    return node;
}

// Object nodes carry no value and give null. The raw pointer is valid only while the value node
// keeps its value.
SheafAttrValTypes::SheafValueBase *getValueBaseFromNode(TreeNodeBase *node) {
    if (node == nullptr || node->isObject()) return nullptr;
    return static_cast<ParamNode *>(node)->getParamWkptr().lock().get();
}

// For a value node the current object is its parent; an object node stands for itself.
TreeNodeBase *getCurJobObjTreeNode(TreeNodeBase *node) {
    if (node == nullptr || node->isObject()) return node;
    return node->getParent();
}

// Splits a path into steps and drops empty ones: "/a//b" with "/" gives "/", "a", "b", while
// "a/b/" gives "a", "b". An empty path means the root. The root step is written as "/" whatever
// the separator is.
std::vector<std::string> splitPath(const std::string &path, const char &sep) {
    std::vector<std::string> steps;
    if (path.empty()) {
        steps.emplace_back("/");
        return steps;
    }
    std::size_t start = 0;
    if (path[0] == sep) {
        steps.emplace_back("/");
        start = 1;
    }
    while (start < path.size()) {
        std::size_t end = path.find(sep, start);
        // Ending at the size, not at npos, keeps end + 1 from wrapping to 0 and restarting the
        // loop.
        if (end == std::string::npos) end = path.size();
        if (end > start) steps.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return steps;
}

// A file that cannot be opened throws, but text that libsheaf rejects leaves m_ticket null, which
// shows up later as an empty tree pointer.
JobObjectTreeFactory::JobObjectTreeFactory(const wchar_t *path) : m_ticket(nullptr) {
    FILE *file = path != nullptr ? _wfopen(path, L"r") : nullptr;
    if (file == nullptr) throw std::domain_error("JobObjectTreeFactory: Reading JDF file failed.");
    std::ostringstream text;
    char piece[kReadBufferSize];
    // A NUL byte inside a piece ends that piece, as the C text it is read as.
    while (std::fgets(piece, sizeof piece, file) != nullptr)
        text << piece;
    std::fclose(file);
    m_ticket = createSheafObject(text.str().c_str());
}

JobObjectTreeFactory::JobObjectTreeFactory(const std::string &jdfText) : m_ticket(nullptr) {
    if (jdfText.empty()) throw std::domain_error("JobObjectTreeFactory: Invalid JDF string.");
    m_ticket = createSheafObject(jdfText.c_str());
}

// Acts only when createJobObjTree has not already taken the ticket.
JobObjectTreeFactory::~JobObjectTreeFactory() {
    if (m_ticket != nullptr) sheafFuncs()->destroy(m_ticket);
}

sheaf_int_object_s *JobObjectTreeFactory::createSheafObject(const char *text) {
    if (text == nullptr) return nullptr;
    const nimbic_engine::OSDimport *f = sheafFuncs();
    // Set before parsing so that it is in force when the text is read.
    f->setControlCharacterDecoding(1);
    sheaf_int_object_s *ticket = nullptr;
    if (f->newJobTicketInfoFromString(&ticket, text).code != 0) return nullptr;
    return ticket;
}

// Works once per factory, since the ticket is used up; a second call returns an empty pointer. The
// job's attributes sit directly under the root, and the ticket's own go under a separate child.
boost::shared_ptr<ObjectNode> JobObjectTreeFactory::createJobObjTree() {
    if (m_ticket == nullptr) return boost::shared_ptr<ObjectNode>();
    sheaf_int_object_s *ticket = m_ticket;
    // Cleared at once so that the destructor cannot destroy the ticket a second time.
    m_ticket = nullptr;
    boost::shared_ptr<ObjectNode> root;
    try {
        root = boost::make_shared<ObjectNode>("/", nullptr);
        recursive_parser(sheafFuncs()->getJob(ticket), root.get());
        auto *info = new ObjectNode(JOB_TICKET_OBJ_NAME.c_str(), root.get());
        recursive_parser(ticket, info);
    } catch (...) {
        // A failure part way drops the partial tree, so the caller gets a whole tree or an empty
        // pointer, and the ticket is still destroyed below.
        root.reset();
    }
    sheafFuncs()->destroy(ticket);
    return root;
}

} // namespace JobObjectTree
