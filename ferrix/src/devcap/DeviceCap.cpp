/*
 * Holds the capabilities of a device by attribute name, built from a DeviceCap XML text or started
 * empty. init parses the two built-in tables and creates the reader and writer; walk then goes
 * through the table rows and picks a way to read each from its type or from the dispatch lines.
 * Media entries are read by a second walk over the catalog table. The results are validated and,
 * if enabled, decoded before callers see them. The object owns the capabilities in its map, and a
 * cursor into that map serves hasNext and next, so it must be set anew whenever the map changes.
 */
#include "DeviceCap.h"

#include "CapJtObjType.h"
#include "DefaultValidation.h"
#include "DevCapDispatch.h"
#include "DevCapJtObjectMap.h"
#include "DevCapReader.h"
#include "DevCapTable.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "JDFUtil.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "StateReader.h"
#include "codec/CodecStates.h"

#include <xercesc/dom/DOM.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char ROOT[] = "DeviceCap";
const char VELA_CREST[] = "VelaCrest";

// One hook for the whole process, created on first use and empty until setReaderSeam fills it.
DeviceCap::ReaderSeam &readerSeam() {
    static DeviceCap::ReaderSeam seam;
    return seam;
}

bool endsWith(const std::string &text, const std::string &tail) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the tail.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Looks for the name as a whole piece of a comma-separated list: "bc" is found in "a,bc", but "b"
// is not, because the lengths must agree before the characters are compared.
bool listed(const char *names, const std::string &name) {
    const char *start = names;
    while (true) {
        const char *end = std::strchr(start, ',');
        const std::size_t length = end == nullptr ? std::strlen(start) : static_cast<std::size_t>(end - start);
        if (name.size() == length && name.compare(0, length, start, length) == 0) return true;
        if (end == nullptr) return false;
        start = end + 1;
    }
}

bool matches(const DevCapDispatchLine &line, const std::string &name) {
    const std::string match = line.match;
    if (match == "exact") return listed(line.names, name);
    // Here and in the two tests below, names is a single text and is not split at commas.
    if (match == "prefix") return name.compare(0, std::strlen(line.names), line.names) == 0;
    if (match == "contains") return name.find(line.names) != std::string::npos;
    if (match == "contains-y") return name.find(line.names) != std::string::npos && endsWith(name, "-y");
    // Any other match word accepts every name, so such a line ends the search in walk and belongs
    // after the more specific ones.
    return true;
}

// A line's fixed texts; an empty piece between commas is an empty text.
std::vector<std::string> lineArguments(const char *text) {
    // "a,,b" gives three pieces with an empty one in the middle, and "a," gives "a" and an empty
    // text. Only an empty text gives no pieces at all.
    std::vector<std::string> pieces;
    if (*text == '\0') return pieces;
    for (const char *start = text;; ++start) {
        const char *end = std::strchr(start, ',');
        if (end == nullptr) {
            pieces.emplace_back(start);
            return pieces;
        }
        pieces.emplace_back(start, end);
        // Leaves start on the comma; the loop's increment then steps past it.
        start = end;
    }
}

// The dispatch lines a catalog walk lacks.
bool absentFromCatalog(const std::string &name) {
    static const char *const names[] = {
        "media-catalog-max-entries", "binding-ring-bind-sheet-range",
        "stitching-saddle-stitch-sheet-range", "folding-half-fold-sheet-range",
        "stitching-stitch-sheet-range", "binding-cover-source", "job-convert-cmy-gray-to-black",
        "job-convert-cmy-gray-to-black-threshold", "job-maximum-c-density", "job-maximum-m-density",
        "job-maximum-y-density", "job-maximum-k-density", "job-destination-connector-file-format"};
    return std::find_if(std::begin(names), std::end(names),
                        [&](const char *n) { return name == n; }) != std::end(names);
}

// Returns the text decoded or encoded, or unchanged when it holds no characters of the sort
// concerned.
std::string recoded(const std::string &text, bool decode) {
    if (decode ? !containsDecodableControlCharacters(text.c_str()) : !containsEncodableControlCharacters(text.c_str())) {
        return text;
    }
    // The codec functions take a pointer to a writable C string, so they work on a copy ending in
    // a null character.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    char *work = buffer.data();
    if (decode) {
        decodeControlCharacters(&work);
    } else {
        encodeControlCharacters(&work, containsEncodableControlCharacters(text.c_str()));
    }
    // A pointer that still leads to the buffer means no new string was made. It must not reach the
    // free call below, as the vector owns that memory.
    if (work == nullptr || work == buffer.data()) return text;
    std::string result(work);
    freeEncodedOrDecodedStrings(work);
    return result;
}

// Adds the entries of one text to another; what the target already holds is not cleared.
void copyLocs(const LocalizedString *from, LocalizedString *to) {
    for (const auto &entry : from->getLocMap()) {
        to->addLoc(entry.second->getLang(), entry.second->getHelpText(), entry.second->getLocValue());
    }
}

// A re-coded copy that keeps everything of the original but the texts; the
// children move to the copy.
CapStringType *recodedCopy(CapStringType *cap, bool decode) {
    auto *copy = new CapStringType(cap->getName());
    copy->setState(cap->getState());
    copy->setRequired(cap->getRequired());
    if (const LocalizedString *own = cap->getAttributeLoc()) copyLocs(own, copy->getAttributeLoc());
    for (const LocalizedString *value : cap->getValueList()) {
        auto *added = new LocalizedString(recoded(value->getName(), decode));
        copyLocs(value, added);
        copy->addValue(added);
    }
    // setDefault may refuse the re-coded default. The copy is then deleted and the original is
    // still whole, because its children move only at the very end.
    try {
        if (cap->hasDefault()) copy->setDefault(recoded(cap->getDefault(), decode));
    } catch (const JtRuntimeException &) {
        delete copy;
        throw;
    }
    copy->setRegularExpression(cap->getRegularExpression());
    // From here on the original has no children, so deleting it does not take them along.
    copy->addChildCapabilities(cap->removeAllChildCapabilities());
    return copy;
}

// Runs change over each detached child of cap and attaches the results
// again, also when change throws, so that no child is lost.
template <typename Change> CapAttribute *overChildren(CapAttribute *cap, Change change) {
    std::vector<CapAttribute *> children = cap->removeAllChildCapabilities();
    try {
        // The reference writes each result back into the vector. If change throws on the second of
        // three children, the first slot holds its result and the other two still hold the old
        // children, and all three are attached again.
        for (CapAttribute *&child : children) child = change(child);
    } catch (...) {
        cap->addChildCapabilities(children);
        throw;
    }
    cap->addChildCapabilities(children);
    return cap;
}

// Re-codes the texts below cap but not those of cap itself. Each child's own children come first,
// so they are finished before they move to the child's copy.
CapAttribute *recodeChildren(CapAttribute *cap, bool decode) {
    return overChildren(cap, [decode](CapAttribute *child) -> CapAttribute * {
        recodeChildren(child, decode);
        auto *text = dynamic_cast<CapStringType *>(child);
        if (text == nullptr) return child;
        CapStringType *copy = recodedCopy(text, decode);
        // The old child is deleted only once its copy exists. If the copy fails, the slot still
        // points to a live child.
        delete child;
        return copy;
    });
}

// Only the pointer is kept, here and in catalogText, so a text set from outside must outlive its
// use.
const char *&tableText() {
    static const char *text = DEVCAP_XML;
    return text;
}

const char *&catalogText() {
    static const char *text = DEVCAP_XML_CATALOG;
    return text;
}

} // namespace

// Null brings back the built-in text. The texts are read in init, so a change reaches only objects
// constructed afterwards.
void DeviceCap::setTableTexts(const char *table, const char *catalog) {
    tableText() = table == nullptr ? DEVCAP_XML : table;
    catalogText() = catalog == nullptr ? DEVCAP_XML_CATALOG : catalog;
}

void DeviceCap::setReaderSeam(ReaderSeam seam) { readerSeam() = std::move(seam); }

DeviceCap::DeviceCap(std::string text) : cursor(capabilities.end()) {
    // An empty text is refused before anything is parsed or allocated.
    if (text.empty()) throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST);
    readDocument(text);
}

// str() returns the whole buffer of the stream, whatever has already been read from it.
DeviceCap::DeviceCap(std::stringstream &stream) : cursor(capabilities.end()) { readDocument(stream.str()); }

DeviceCap::DeviceCap() : apiVersion(JmfFactory::apiVersion), cursor(capabilities.end()) {
    try {
        init();
    } catch (...) {
        // A constructor that throws gets no destructor call, so whatever init had created must be
        // freed here.
        release();
        throw;
    }
    cursor = capabilities.end();
}

DeviceCap::~DeviceCap() { release(); }

// Frees what the object owns and resets the pointers, so a second call finds nothing left to
// delete.
void DeviceCap::release() {
    delete reader;
    reader = nullptr;
    delete writer;
    writer = nullptr;
    // These maps point to nodes inside the two table files and are emptied before the files are
    // deleted.
    tableElements.clear();
    catalogElements.clear();
    for (auto &entry : capabilities) delete entry.second;
    capabilities.clear();
    // clear() invalidates iterators to the entries, so the cursor is set again.
    cursor = capabilities.end();
    delete tableFile;
    tableFile = nullptr;
    delete catalogFile;
    catalogFile = nullptr;
    mappingElement = nullptr;
    catalogMappingElement = nullptr;
}

void DeviceCap::readDocument(const std::string &text) {
    // The device's text is parsed with the project's safe settings: no DTD,
    // no external entity.
    XMLFile document(text);
    DOMElement *root = document.getRoot();
    // The root must be named DeviceCap; walk also relies on that name to tell full paths from
    // relative ones.
    if (root == nullptr || XMLUtil::getNodeName(root) != ROOT) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST);
    }
    try {
        // Must come first, as the walk below needs the table rows and the reader.
        init();
        // Without this comment element the version stays as it was.
        if (DOMElement *comment = XMLUtil::getElementByPathName(root, "Comment[@Name=velacrest:ApiVersion]")) {
            apiVersion = XMLUtil::getTextContent(comment);
        }
        capabilities = populateCapabilityMap(root);
        validateAll();
    } catch (...) {
        release();
        throw;
    }
    // Set only after the map has been assigned, since an earlier iterator would not belong to the
    // new content.
    cursor = capabilities.begin();
}

// Replaces each capability by its validated and, with the decoding flag on, its decoded form. One
// that fails is logged and the loop goes on with the next.
void DeviceCap::validateAll() {
    const bool decode = getControlCharacterDecodingFlag() != 0;
    for (auto &entry : capabilities) {
        if (entry.second == nullptr) continue;
        // A capability whose default its row refuses stays as it was read.
        try {
            if (!nonValidable(entry.second->getName())) entry.second = validate(entry.second);
            auto *text = dynamic_cast<CapStringType *>(entry.second);
            if (!decode || text == nullptr) continue;
            CapAttribute *result = validateDecode(text);
            // Decoding gives either a new copy, after which the old object must go, or the same
            // object with re-coded children, which must not be deleted.
            if (result != text) delete text;
            entry.second = result;
        } catch (const JtRuntimeException &) {
            DevCapUtil::OUT("Error: Error reading capability XML for " + entry.first);
        }
    }
}

// Indexes the child elements of a table root by tag name. Each row stores its type first and its
// path last, the order in which walk takes them out with front and back. If a tag occurs twice,
// the first one counts.
void DeviceCap::loadRows(DOMElement *root, Rows &rows, std::map<std::string, DOMElement *> &elements) {
    elements.clear();
    for (auto *node = root->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        // Skips white space and comments between the rows; the cast below holds for elements only.
        if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) continue;
        auto *element = static_cast<DOMElement *>(node);
        const std::string name = XMLUtil::getNodeName(element);
        elements.emplace(name, element);
        rows.emplace(name, std::list<std::string>{XMLUtil::getAttributeByPathName(element, "@Type"),
                                                  XMLUtil::getAttributeByPathName(element, "@XPath")});
    }
}

// May throw with only part of the members created. Both callers catch that and run release.
void DeviceCap::init() {
    tableFile = new XMLFile(tableText());
    catalogFile = new XMLFile(catalogText());
    mappingElement = tableFile->getRoot();
    catalogMappingElement = catalogFile->getRoot();
    if (mappingElement == nullptr || catalogMappingElement == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST);
    }
    loadRows(mappingElement, tableRows, tableElements);
    loadRows(catalogMappingElement, catalogRows, catalogElements);
    reader = new DevCapReader();
    writer = new DevCapWriter();
}

// The capability stays owned by this object and is valid only until it is replaced or removed.
CapAttribute *DeviceCap::get(std::string name) {
    if (name.empty()) return nullptr;
    auto found = capabilities.find(name);
    return found == capabilities.end() ? nullptr : found->second;
}

// On true the object owns cap; on false nothing was stored and cap remains with the caller.
bool DeviceCap::set(std::string name, CapAttribute *cap) {
    if (cap == nullptr) return false;
    DOMElement *row = XMLUtil::getElementByTagName(mappingElement, name);
    if (row == nullptr) {
        DevCapUtil::OUT("Error: Attribute " + name + " not supported by devcapapi");
        return false;
    }
    const std::string valueType = JDFUtil::getAttributeJtType(XMLUtil::getAttributeByPathName(row, "@Type"),
                                                              XMLUtil::getAttributeByPathName(row, "@JtType"));
    const EAttrType *kind = cap->getType();
    // Starts as true, so a value type not named below passes without a check of the class.
    bool fits = true;
    if (valueType == "Double") fits = kind == EAttrType::DOUBLE_TYPE;
    else if (valueType == "Boolean") fits = kind == EAttrType::INTEGER_TYPE;
    else if (valueType == "Enumeration") fits = kind == EAttrType::STRING_TYPE || kind == EAttrType::INTEGER_TYPE;
    else if (valueType == "String") fits = kind == EAttrType::STRING_TYPE;
    else if (valueType == "TimePeriod") fits = kind == EAttrType::TIMEPERIOD_TYPE;
    else if (valueType == "Object") fits = kind == EAttrType::JTOBJ_TYPE;
    if (!fits) return false;
    // A row may name a parent object. If that is not in the map yet, an empty one is added, and
    // failing to create it does not stop the set.
    const std::string parent = XMLUtil::getAttributeByPathName(row, "@Parent");
    if (!parent.empty() && get(parent) == nullptr) {
        try {
            insertToMap(parent, new CapJtObjType(parent), capabilities);
        } catch (const JtRuntimeException &) {
        }
    }
    insertToMap(name, cap, capabilities);
    // Storing may erase the very entry the cursor pointed to, so iteration starts over.
    cursor = capabilities.begin();
    return true;
}

// Deletes the capability as well, so pointers obtained from get or next for this name become
// invalid. The cursor returns to the start even if nothing was found.
bool DeviceCap::remove(std::string name) {
    auto found = capabilities.find(name);
    const bool present = found != capabilities.end();
    if (present) {
        delete found->second;
        capabilities.erase(found);
    }
    cursor = capabilities.begin();
    return present;
}

bool DeviceCap::hasNext() { return cursor != capabilities.end(); }

CapAttribute *DeviceCap::next() {
    if (cursor == capabilities.end()) return nullptr;
    // The cursor moves on before the capability is handed out. Ownership stays with the map.
    return (cursor++)->second;
}

void DeviceCap::resetIterator() { cursor = capabilities.begin(); }

void DeviceCap::insertToMap(std::string name, CapAttribute *cap, CapabilityMap &map) {
    auto found = map.find(name);
    if (found != map.end()) {
        // Storing the same object again must not delete it, as it is about to go back into the
        // map.
        if (found->second != cap) delete found->second;
        map.erase(found);
    }
    map[name] = cap;
}

// The pointer leads into the apiVersion string and is valid only while that string lives
// unchanged. An empty version is reported as null.
const char *DeviceCap::getDevCapAPIVersion() { return apiVersion.empty() ? nullptr : apiVersion.c_str(); }

DeviceCap::DOMElement *DeviceCap::getMappingElement() { return mappingElement; }

DeviceCap::CapabilityMap DeviceCap::populateCapabilityMap(DOMElement *element) {
    return walk(element, tableRows, false);
}

DeviceCap::CapabilityMap DeviceCap::populateCapabilityMapCatalog(DOMElement *element) {
    return walk(element, catalogRows, true);
}

// Reads every row of a table from the element into a new map, which the caller then owns along
// with its capabilities.
DeviceCap::CapabilityMap DeviceCap::walk(DOMElement *element, const Rows &rows, bool catalog) {
    CapabilityMap map;
    if (element == nullptr) return map;
    // Anything other than the document root, such as a DevCap entry of the catalog, is read with
    // relative paths.
    const bool rel = XMLUtil::getNodeName(element) != ROOT;
    // One flag per dispatch line, new for each walk, so a "once" line runs again for the next
    // media entry.
    std::vector<bool> called(DEVCAP_DISPATCH_COUNT, false);
    try {
        for (const auto &row : rows) {
            const std::string &name = row.first;
            const std::string type = row.second.front();
            const std::string xpath = row.second.back();
            // A row whose reader or capability refuses its content loses
            // that row only.
            try {
                if (type.empty()) {
                    DevCapUtil::OUT("Error: missing @Type attribute for " + name);
                } else if (type == "Unknown") {
                } else if (type == "Object") {
                    // Object rows are read from the document root only; in a relative walk they
                    // are passed over without a message.
                    if (!rel) readObjectRow(element, name, xpath, map);
                } else if (endsWith(type, "State")) {
                    if (CapAttribute *cap = StateReader::readStateElementByJDFPath(element, name, type, xpath, rel)) {
                        insertToMap(name, cap, map);
                    }
                } else {
                    // True for "media-color" but not for "job-media". Only dispatch lines with the
                    // same flag are considered.
                    const bool media = name.compare(0, 5, "media") == 0;
                    std::size_t index = 0;
                    // The first line that fits wins, so the order of the dispatch lines decides
                    // between overlapping patterns.
                    while (index < DEVCAP_DISPATCH_COUNT &&
                           (DEVCAP_DISPATCH[index].media != media || !matches(DEVCAP_DISPATCH[index], name))) {
                        ++index;
                    }
                    const DevCapDispatchLine &line = DEVCAP_DISPATCH[index];
                    const std::string action = line.action;
                    // A family of 0 means the line names no reader call, and the action text alone
                    // decides. In a catalog walk the names in absentFromCatalog are treated the
                    // same way.
                    const bool routine = line.family != 0 && !(catalog && absentFromCatalog(name));
                    if (!routine && action != "nothing" && action != "state" && action != "retain") {
                        DevCapUtil::OUT("Error: Do not know how to handle attribute " + name);
                    } else if (action == "retain") {
                        DevCapUtil::OUT("Error: Do not know how to read attribute " + name);
                    } else if (action == "state") {
                        if (CapAttribute *cap =
                                StateReader::readStateElementByJDFPath(element, name, "BooleanState", xpath, rel)) {
                            // Stored under the capability's own name, replacing an earlier entry
                            // of that name.
                            reader->noDuplicationInsert(map, cap->getName(), cap);
                        }
                    } else if (routine && !(std::strcmp(line.once, "once") == 0 && called[index])) {
                        // Marked before the call, so if a "once" reader throws, later names of its
                        // line do not run it again. Those later names are skipped silently.
                        called[index] = true;
                        // The hook sees the call just before the reader runs, with the same name
                        // and path.
                        if (readerSeam()) readerSeam()(action, name, xpath, rel);
                        callFamilyReader(line, FamilyReaderCall{reader, element, name, &map, xpath, rel,
                                                                lineArguments(line.argument)});
                    }
                }
            } catch (const JtRuntimeException &) {
                DevCapUtil::OUT("Error: Error reading capability XML for " + name);
            }
        }
    } catch (...) {
        // Until it is returned, the map is the only owner of the capabilities read so far, so any
        // other exception has to free them here.
        for (auto &entry : map) delete entry.second;
        throw;
    }
    return map;
}

// Adds an object capability if its path exists in the element, then fills it with the media
// described by the DevCap entries beside the element found.
void DeviceCap::readObjectRow(DOMElement *element, const std::string &name, const std::string &xpath,
                              CapabilityMap &map) {
    const std::string path = codec_states::rootDevCapPath(name, xpath);
    if (path.empty()) return;
    DOMElement *found = XMLUtil::getElementByPathName(element, path);
    if (found == nullptr) return;
    auto *cap = new CapJtObjType(name);
    // Stored before the media are read, so that walk frees it with the map if one of them throws.
    insertToMap(name, cap, map);
    // The element found only shows that the object is present; the entries are collected from its
    // parent.
    auto *parent = static_cast<DOMElement *>(found->getParentNode());
    for (DOMElement *entry : XMLUtil::getElementsByTagName(parent, "DevCap", false)) {
        if (XMLUtil::getAttributeByPathName(entry, "@DevNS") != VELA_CREST) continue;
        const std::string usage = XMLUtil::getAttributeByPathName(entry, "@velacrest:MediaUsage");
        bool (CapJtObjType::*add)(sheaf_int_object_s *) = nullptr;
        // The usage picks the list the media goes to. An entry without a usage counts as catalog,
        // and one with an unknown usage is skipped before any media is created.
        if (usage.empty() || usage == "Catalog") add = &CapJtObjType::addCatalog;
        else if (usage == "Standard") add = &CapJtObjType::addStandard;
        else if (usage == "Loaded") add = &CapJtObjType::addLoaded;
        if (add == nullptr) continue;
        sheaf_int_object_s *media = readCatalogElement(entry);
        if (media == nullptr) continue;
        // Refused media are freed by the capability, except by one not
        // named job-media, which leaves them here.
        if (!(cap->*add)(media) && name != "job-media") destroy(media);
    }
}

// Builds one media object from a DevCap entry. The caller owns the result, which is null without
// an entry or if no media could be created.
sheaf_int_object_s *DeviceCap::readCatalogElement(DOMElement *entry) {
    if (entry == nullptr) return nullptr;
    sheaf_int_object_s *media = nullptr;
    newMedia(&media, nullptr);
    CapabilityMap map = populateCapabilityMapCatalog(entry);
    for (auto &item : map) {
        CapAttribute *cap = item.second;
        // Other capabilities found by the walk do not become attributes of the media.
        if (cap == nullptr || cap->getName().compare(0, 5, "media") != 0) continue;
        auto found = catalogElements.find(cap->getName());
        const std::string type = found == catalogElements.end() ? "" : XMLUtil::getAttributeByPathName(found->second, "@Type");
        const std::string jtType =
            found == catalogElements.end() ? "" : XMLUtil::getAttributeByPathName(found->second, "@JtType");
        const std::string valueType = JDFUtil::getAttributeJtType(type, jtType);
        // An object value is not turned into a single attribute here.
        if (valueType == "Object") continue;
        sheaf_int_attr_s *attribute = DevCapJtObjectMap::capabilityToJtAttr(cap, valueType);
        // An attribute that cannot be made or set is logged and left out; the media keeps the
        // others.
        if (media == nullptr || attribute == nullptr || JDFUtil::sheaf_set(media, attribute) != 0) {
            DevCapUtil::OUT("Error: Cannot create valid JtAttribute for " + cap->getName());
        }
        // The attribute is destroyed whether or not it was set, so the media must not depend on it
        // afterwards.
        if (attribute != nullptr) destroyAttribute(attribute);
    }
    // The capabilities served only to produce the attributes and go with this temporary map.
    for (auto &item : map) delete item.second;
    return media;
}

bool DeviceCap::nonValidable(std::string name) {
    return std::find(DevCapUtil::nonValidating, DevCapUtil::nonValidating + DevCapUtil::nonValidatingSize, name) !=
           DevCapUtil::nonValidating + DevCapUtil::nonValidatingSize;
}

// With children present only the children are validated, not cap itself; without them cap is.
CapAttribute *DeviceCap::validate(CapAttribute *cap) {
    if (cap == nullptr) return nullptr;
    return cap->getChildCapabilitiesCount() > 0 ? validateChildrenCaps(cap) : valid(cap);
}

CapAttribute *DeviceCap::validateChildrenCaps(CapAttribute *cap) {
    // Works from the bottom up: the children of a child are validated before the child. Each
    // result takes the place of the child it came from.
    return overChildren(cap, [this](CapAttribute *child) { return valid(validateChildrenCaps(child)); });
}

CapAttribute *DeviceCap::valid(CapAttribute *cap) { return DefaultValidation::valid(cap, true); }

CapAttribute *DeviceCap::validateGeneric(CapAttribute *cap) { return DefaultValidation::validateGeneric(cap, true); }

CapStringType *DeviceCap::validateCapStringDefault(CapStringType *cap) {
    return DefaultValidation::validateCapStringDefault(cap);
}

CapDoubleType *DeviceCap::validateCapDoubleDefault(CapDoubleType *cap) {
    return DefaultValidation::validateCapDoubleDefault(cap);
}

CapIntegerType *DeviceCap::validateCapIntegerDefault(CapIntegerType *cap) {
    return DefaultValidation::validateCapIntegerDefault(cap);
}

CapTimePeriodType *DeviceCap::validateCapTimePeriodDefault(CapTimePeriodType *cap) {
    return DefaultValidation::validateCapTimePeriodDefault(cap);
}

CapIntegerType *DeviceCap::capAsNonExtensibleEnum(std::string name, CapIntegerType *cap) {
    return DefaultValidation::capAsNonExtensibleEnum(name, cap);
}

CapIntegerType *DeviceCap::validateBooleanState(CapIntegerType *cap, std::string name) {
    // Needs the reader created by init. The result is a new capability, and cap remains with the
    // caller.
    return reader->validateBooleanState(cap, name);
}

// Without children the result is a new copy and the caller still has to delete cap. With children
// it is cap itself, whose own texts stay as they were.
CapAttribute *DeviceCap::validateDecode(CapStringType *cap) {
    if (cap == nullptr) return nullptr;
    return cap->getChildCapabilitiesCount() > 0 ? validateChildrenCapsDecode(cap) : validDecode(cap);
}

// The copy takes over any children of cap, which the caller keeps and has to free.
CapStringType *DeviceCap::validDecode(CapStringType *cap) { return cap == nullptr ? nullptr : recodedCopy(cap, true); }

CapAttribute *DeviceCap::validateChildrenCapsDecode(CapAttribute *cap) {
    return cap == nullptr ? nullptr : recodeChildren(cap, true);
}

// The counterpart of validateDecode, with the same rule of ownership: compare the result with cap
// before deleting cap.
CapAttribute *DeviceCap::validateEncode(CapStringType *cap) {
    if (cap == nullptr) return nullptr;
    return cap->getChildCapabilitiesCount() > 0 ? validateChildrenCapsEncode(cap) : validEncode(cap);
}

CapStringType *DeviceCap::validEncode(CapStringType *cap) { return cap == nullptr ? nullptr : recodedCopy(cap, false); }

// Changes the tree in place and returns cap, whose own texts are not encoded.
CapAttribute *DeviceCap::validateChildrenCapsEncode(CapAttribute *cap) {
    return cap == nullptr ? nullptr : recodeChildren(cap, false);
}
