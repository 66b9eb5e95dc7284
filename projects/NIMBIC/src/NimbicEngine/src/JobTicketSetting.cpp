#include "JobTicketSetting.h"

#include <boost/make_shared.hpp>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace nimbic_engine {

using JobObjectTree::ObjectNode;
using JobObjectTree::TreeNodeBase;
using JobObjectTree::TreeNodeWkList;

JobTicketSetting::JobTicketSetting(const wchar_t *path) {
    JobObjectTree::JobObjectTreeFactory factory(path);
    m_root = factory.createJobObjTree();
    if (!m_root) throw std::domain_error("JobTicketSetting: Constructing the JobObject tree failed.");
}

JobTicketSetting::JobTicketSetting() : m_root(boost::make_shared<ObjectNode>("/", nullptr)) {}

JobTicketSetting::~JobTicketSetting() = default;

JobTicketSetting::NodeHandles JobTicketSetting::getObjPathByAbsPath(const char *path) const {
    NodeHandles found;
    if (path == nullptr) return found;
    try {
        const std::vector<std::string> steps = JobObjectTree::splitPath(path, '/');
        if (steps.empty() || steps.front() != "/") return found;
        TreeNodeWkList current;
        current.push_back(boost::static_pointer_cast<TreeNodeBase>(m_root));
        for (std::size_t i = 1; i < steps.size() && !current.empty(); ++i) {
            TreeNodeWkList next;
            std::for_each(current.begin(), current.end(),
                          JobObjectTree::ObjNodeName2PointerList(steps[i], &next));
            current.swap(next);
        }
        found.assign(current.begin(), current.end());
    } catch (const std::bad_alloc &) {
        found.clear();
    }
    return found;
}

namespace {

const ObjectNode *asObject(const boost::shared_ptr<TreeNodeBase> &node) {
    if (!node || !node->isObject()) return nullptr;
    return static_cast<const ObjectNode *>(node.get());
}

} // namespace

JobTicketSetting::NodeHandles JobTicketSetting::getObjPathByRelPath(const NodeHandle &node,
                                                                    const char *name) const {
    NodeHandles found;
    const boost::shared_ptr<TreeNodeBase> locked = node.lock();
    const ObjectNode *object = asObject(locked);
    if (object == nullptr) return found;
    try {
        const TreeNodeWkList children = object->getObjNodeList(name);
        found.assign(children.begin(), children.end());
    } catch (const std::bad_alloc &) {
        found.clear();
    }
    return found;
}

JobTicketSetting::AttrValuePack JobTicketSetting::getParamAttrByRelPath(const NodeHandle &node,
                                                                        const char *name) const {
    AttrValuePack pack;
    const boost::shared_ptr<TreeNodeBase> locked = node.lock();
    const ObjectNode *object = asObject(locked);
    if (object == nullptr) return pack;
    try {
        pack.push_back(object->getParamNodeList(name));
    } catch (const std::bad_alloc &) {
        pack.m_items.clear();
    }
    return pack;
}

JobTicketSetting::AttrValuePack JobTicketSetting::getParamAttrByAbsPath(const char *path,
                                                                        const char *name) const {
    AttrValuePack pack;
    for (const NodeHandle &object : getObjPathByAbsPath(path))
        pack += getParamAttrByRelPath(object, name);
    return pack;
}

JobTicketSetting::AttrValuePack::AttrValuePack(const std::list<NodeHandle> &items)
    : m_items(items.begin(), items.end()) {}

JobTicketSetting::AttrValuePack::AttrValuePack(const AttrValuePack &other) = default;

JobTicketSetting::AttrValuePack &
JobTicketSetting::AttrValuePack::operator=(const AttrValuePack &other) = default;

JobTicketSetting::AttrValuePack::~AttrValuePack() = default;

JobTicketSetting::AttrValuePack &
JobTicketSetting::AttrValuePack::operator+=(const AttrValuePack &other) {
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return *this;
}

void JobTicketSetting::AttrValuePack::push_back(const std::list<NodeHandle> &items) {
    m_items.insert(m_items.end(), items.begin(), items.end());
}

void JobTicketSetting::AttrValuePack::push_back(const NodeHandle &item) {
    m_items.push_back(item);
}

template <class T> T JobTicketSetting::AttrValuePack::getAsType(const unsigned long &index) const {
    if (m_items.empty()) return T::invalidValue();
    if (index >= m_items.size()) throw std::out_of_range("AttrValuePack: index past the end");
    const boost::shared_ptr<TreeNodeBase> node = m_items[index].lock();
    SheafAttrValTypes::SheafValueBase *value = JobObjectTree::getValueBaseFromNode(node.get());
    if (value == nullptr || value->belong() != T::typeID) throw std::bad_cast();
    return static_cast<const SheafAttrValTypes::SheafValueContainer<T> *>(value)->m_value;
}

// No holder exists for Boolean: a parsed tree never carries one.
template <>
SheafAttrValTypes::Boolean
JobTicketSetting::AttrValuePack::getAsType<SheafAttrValTypes::Boolean>(
    const unsigned long &index) const {
    if (m_items.empty()) return SheafAttrValTypes::Boolean::invalidValue();
    if (index >= m_items.size()) throw std::out_of_range("AttrValuePack: index past the end");
    throw std::bad_cast();
}

#define NIMBIC_PACK_GETTER(getter, type)                                                            \
    SheafAttrValTypes::type JobTicketSetting::AttrValuePack::getter(const unsigned long &index)    \
        const {                                                                                     \
        return getAsType<SheafAttrValTypes::type>(index);                                           \
    }

NIMBIC_PACK_GETTER(getAsBoolean, Boolean)
NIMBIC_PACK_GETTER(getAsInteger, NumericVal<int>)
NIMBIC_PACK_GETTER(getAsDouble, NumericVal<double>)
NIMBIC_PACK_GETTER(getAsIntegerList, IntegerList)
NIMBIC_PACK_GETTER(getAsString, String)
NIMBIC_PACK_GETTER(getAsDateTime, DateTime)
NIMBIC_PACK_GETTER(getAsTimePeriod, TimePeriod)
NIMBIC_PACK_GETTER(getAsModifyRecord, ModifyRecord)
NIMBIC_PACK_GETTER(getAsRange, Range)
NIMBIC_PACK_GETTER(getAsRGBColor, RGBcolor)
NIMBIC_PACK_GETTER(getAsStartPage, StartPage)

#undef NIMBIC_PACK_GETTER

} // namespace nimbic_engine
