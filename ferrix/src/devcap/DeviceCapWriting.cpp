// Writing a capability set as a DevCaps document: the root and its header,
// the capabilities in name order (State rows, the media catalog and the
// special capabilities through the write dispatch), and the catalog entries.
#include "DeviceCap.h"

#include "CapJtObjType.h"
#include "Constants.h"
#include "DevCapJtObjectMap.h"
#include "DevCapUtil.h"
#include "DevCapWriteDispatch.h"
#include "DevCapWriter.h"
#include "DomText.h"
#include "JDFUtil.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"
#include "StateWriter.h"
#include "XMLText.h"

#include <xercesc/dom/DOM.hpp>

#include <cstring>
#include <memory>

namespace {

const char JDF_NAMESPACE[] = "http://www.CIP4.org/JDFSchema_1_1";
const char NOT_WRITTEN_MEDIA[] = "Error: Do not know how to write special handling attribute 1 ";
const char NOT_WRITTEN[] = "Error: Do not know how to write special handling attribute 2 ";

DeviceCap::WriterSeam &writerSeam() {
    static DeviceCap::WriterSeam seam;
    return seam;
}

bool endsWith(const std::string &text, const std::string &tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::string> splitAt(const std::string &text, char separator) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::string::size_type start = 0;
    while (true) {
        const std::string::size_type end = text.find(separator, start);
        parts.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

bool lineMatches(const DevCapWriteLine &line, const std::string &name) {
    const std::string match = line.match;
    const bool prefixed = name.compare(0, std::strlen(line.names), line.names) == 0;
    if (match == "exact") {
        for (const std::string &listed : splitAt(line.names, ',')) {
            if (listed == name) return true;
        }
        return false;
    }
    if (match == "prefix") return prefixed;
    if (match == "prefix-x") return prefixed && endsWith(name, "-x");
    if (match == "prefix-y") return prefixed && endsWith(name, "-y");
    if (match == "contains") return name.find(line.names) != std::string::npos;
    return match == "any";
}

// The -x/-y partner of a name ending in one of them.
std::string partnerOf(const std::string &name) {
    if (name.size() < 2) return name;
    return name.substr(0, name.size() - 2) + (endsWith(name, "-x") ? "-y" : "-x");
}

// The eight header states: kind, name, allowed value ("" for none).
const char *const HEADER_STATES[][3] = {
    {"NameState", "Category", "IDP.DigitalPrinting"}, {"NameState", "Type", "Combined"},
    {"NameState", "ICSVersions", "IDP_L0-1.3"},       {"StringState", "ID", ""},
    {"EnumerationState", "Status", "Ready"},          {"EnumerationState", "Version", "1.4"},
    {"StringState", "xmlns", JDF_NAMESPACE},
};

struct AttributeGuard {
    sheaf_int_attr_s *attribute;
    ~AttributeGuard() {
        if (attribute != nullptr) destroyAttribute(attribute);
    }
};

CapAttribute *lookUpIn(const DeviceCap::CapabilityMap &map, const std::string &key) {
    auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

WriteArgument capabilityArgument(CapAttribute *capability) {
    WriteArgument argument;
    argument.kind = 'C';
    argument.capability = capability;
    argument.shown = capability == nullptr ? "null" : capability->getName();
    return argument;
}

WriteArgument madeArgument(CapDoubleType *made, const std::string &how) {
    WriteArgument argument;
    argument.kind = 'D';
    argument.made.reset(made);
    argument.shown = made == nullptr ? "null" : how + " " + made->getName();
    return argument;
}

WriteArgument textArgument(const std::string &text) {
    WriteArgument argument;
    argument.text = text;
    argument.shown = text;
    return argument;
}

WriteArgument flagArgument(bool flag) {
    WriteArgument argument;
    argument.kind = 'B';
    argument.flag = flag;
    argument.shown = flag ? "true" : "false";
    return argument;
}

WriteArgument elementArgument(XMLUtil::DOMElement *element) {
    WriteArgument argument;
    argument.kind = 'E';
    argument.element = element;
    argument.shown = XMLUtil::getNodeName(element);
    return argument;
}

} // namespace

// The values one capability's write uses throughout.
struct DeviceCap::WriteCall {
    DOMElement *target;
    CapabilityMap &map;
    bool relative;
    // The capability written (an encoded copy when encoding is on) and the
    // map's own.
    CapAttribute *capability;
    CapAttribute *own;
    std::string name;
    std::string xpath;

    CapAttribute *lookUp(const std::string &key) const { return lookUpIn(map, key); }
};

void DeviceCap::setWriterSeam(WriterSeam seam) {
    writerSeam() = std::move(seam);
}

std::string DeviceCap::getDeviceCapabilityString() {
    return toString(false);
}

std::string DeviceCap::toString(bool prettyPrint) {
    // The codecs also work on the DOM directly.
    DOMElement *root = xml_text::guarded([&] { return createDevCapDOM(); });
    if (root == nullptr) return "";
    std::string text;
    try {
        text = XMLUtil::toString(root, true, prettyPrint);
    } catch (...) {
        root->getOwnerDocument()->release();
        throw;
    }
    root->getOwnerDocument()->release();
    return text;
}

DeviceCap::DOMElement *DeviceCap::createDevCapDOM() {
    DOMElement *root = XMLUtil::newElement(Constants::root);
    if (root == nullptr) return nullptr;
    XMLUtil::DOMDocument *document = root->getOwnerDocument();
    try {
        dom_text::setAttribute(root, "xmlns", JDF_NAMESPACE);
        dom_text::setAttribute(root, "xmlns:" + Constants::LOWER_VELA_CREST, Constants::VELA_CREST);
        dom_text::setAttribute(root, Constants::COMBINED_METHOD, "Combined");
        dom_text::setAttribute(root, Constants::EXECUTION_POLICY, Constants::FIRST_FOUND);
        dom_text::setAttribute(root, Constants::GENERIC_ATTRIBUTES,
                               "Class DocIndex DocRunIndex ID PartIDKeys RunIndex Status");
        dom_text::setAttribute(
            root, "Types",
            "LayoutPreparation Imposition Interpreting Trapping Rendering " +
                Constants::COLOR_CORRECTION +
                " ColorSpaceConversion Screening DigitalPrinting Stitching Folding "
                "Trimming HoleMaking CoverApplication SpineTaping RingBinding " +
                Constants::APPROVAL);
        DOMElement *comment =
            XMLUtil::createElementByPathName(root, "Comment[@Name=velacrest:ApiVersion]");
        XMLUtil::setTextContent(comment, JmfFactory::apiVersion);
        auto header = [&](const std::string &kind, const std::string &name,
                          const std::string &value) {
            CapStringType state(name);
            if (!value.empty()) state.addValue(value);
            state.setRequired("true");
            if (DOMElement *element =
                    StateWriter::createStateElement(&state, kind, name, document)) {
                root->appendChild(element);
            }
        };
        for (const auto &state : HEADER_STATES)
            header(state[0], state[1], state[2]);
        header("StringState", "xmlns:" + Constants::LOWER_VELA_CREST, Constants::VELA_CREST);
        writeCapabilities(root, capabilities);
    } catch (...) {
        document->release();
        throw;
    }
    return root;
}

CapAttribute *DeviceCap::getAttribute(CapabilityMap &map, std::string name) {
    return lookUpIn(map, name);
}

bool DeviceCap::writeCapabilities(DOMElement *target, CapabilityMap &map) {
    if (target == nullptr) return false;
    const bool relative = XMLUtil::getNodeName(target) != Constants::root;
    for (auto &entry : map) {
        if (entry.second == nullptr || nonValidable(entry.second->getName())) continue;
        // A default the capability's own values refuse stays as it is.
        try {
            validate(entry.second);
        } catch (const JtRuntimeException &) {
        }
    }
    // A null capability is skipped, not the end of the walk: what follows
    // it is still written, and the result tells that one was missing.
    bool complete = true;
    const bool encode = getControlCharacterEncodingFlag() != 0;
    std::vector<bool> written(DEVCAP_WRITE_DISPATCH_COUNT, false);
    for (auto &entry : map) {
        CapAttribute *own = entry.second;
        if (own == nullptr) {
            complete = false;
            continue;
        }
        CapAttribute *capability = own;
        try {
            if (auto *text = dynamic_cast<CapStringType *>(own)) {
                if (encode) capability = validateEncode(text);
            }
            if (capability == nullptr) capability = own;
            WriteCall call{target, map, relative, capability, own, capability->getName(), ""};
            writeOne(call, written);
        } catch (const JtRuntimeException &) {
            DevCapUtil::OUT("Error: Cannot write capability object " + own->getName());
        } catch (...) {
            if (capability != own) delete capability;
            throw;
        }
        if (capability != own) delete capability;
    }
    return complete;
}

void DeviceCap::writeOne(WriteCall &call, std::vector<bool> &written) {
    std::string type;
    auto row = tableElements.find(call.name);
    if (row != tableElements.end()) {
        type = XMLUtil::getAttributeByPathName(row->second, "@Type");
        call.xpath = XMLUtil::getAttributeByPathName(row->second, "@XPath");
    }
    if (type.empty()) {
        DevCapUtil::OUT("Error: Missing @Type attribute for capability object " + call.name);
    } else if (endsWith(type, Constants::STATE)) {
        StateWriter::createStateElementByJDFPath(call.target, call.capability, type, call.xpath,
                                                 call.relative);
    } else if (type == Constants::OBJECT) {
        writeObjectRow(call);
    } else if (type == Constants::UNKNOWN) {
        DevCapUtil::OUT("Error: Unknown @Type for capability object " + call.name);
    } else {
        writeSpecial(call, written);
    }
}

void DeviceCap::writeObjectRow(WriteCall &call) {
    // An empty place (a one-step path in relative form) is no place: the
    // entries would land beside the element written into.
    const std::string path = JDFUtil::JDFPathToDevCapPath(call.xpath, call.relative);
    DOMElement *place =
        path.empty() ? nullptr : XMLUtil::createElementByPathName(call.target, path);
    auto *parent = place == nullptr ? nullptr : dynamic_cast<DOMElement *>(place->getParentNode());
    if (parent == nullptr) {
        DevCapUtil::OUT("Error: Cannot create generic capability object for " + call.name);
        return;
    }
    const std::string::size_type slash = call.xpath.rfind('/');
    const std::string step = slash == std::string::npos ? call.xpath : call.xpath.substr(slash + 1);
    if (step.empty()) {
        DevCapUtil::OUT("Error: Missing JDF attribute name for capability object " + call.name);
        return;
    }
    auto *media = dynamic_cast<CapJtObjType *>(call.capability);
    for (const std::string &kind : {Constants::Catalog, Constants::Loaded, Constants::Standard}) {
        for (DOMElement *entry :
             createCatalogElements(media, step, kind, call.target->getOwnerDocument())) {
            parent->appendChild(entry);
        }
    }
}

void DeviceCap::writeSpecial(WriteCall &call, std::vector<bool> &written) {
    const bool media = call.name.compare(0, 5, "media") == 0;
    std::size_t index = 0;
    while (index < DEVCAP_WRITE_DISPATCH_COUNT &&
           (DEVCAP_WRITE_DISPATCH[index].media != media ||
            std::strcmp(DEVCAP_WRITE_DISPATCH[index].match, "then") == 0 ||
            !lineMatches(DEVCAP_WRITE_DISPATCH[index], call.name))) {
        ++index;
    }
    if (index == DEVCAP_WRITE_DISPATCH_COUNT) return;
    if (DEVCAP_WRITE_DISPATCH[index].once) {
        if (written[index]) return;
        written[index] = true;
    }
    runWriteLine(call, index);
}

void DeviceCap::runWriteLine(WriteCall &call, std::size_t index) {
    for (std::size_t at = index; at < DEVCAP_WRITE_DISPATCH_COUNT; ++at) {
        const DevCapWriteLine &line = DEVCAP_WRITE_DISPATCH[at];
        if (at != index && std::strcmp(line.match, "then") != 0) return;
        const std::string condition = line.condition;
        const std::string::size_type colon = condition.find(':');
        const std::string key = colon == std::string::npos ? "" : condition.substr(colon + 1);
        bool holds = true;
        if (condition == "no-partner")
            holds = call.lookUp(partnerOf(call.name)) == nullptr;
        else if (condition == "present")
            holds = call.capability != nullptr;
        else if (condition == "children")
            holds = call.own->getChildCapabilitiesCount() > 0;
        else if (condition.compare(0, 7, "absent:") == 0)
            holds = call.map.find(key) == call.map.end();
        else if (condition.compare(0, 4, "has:") == 0)
            holds = call.map.find(key) != call.map.end();
        else if (condition.compare(0, 5, "null:") == 0)
            holds = call.lookUp(key) == nullptr;
        if (!holds) continue;
        const std::string operation = line.operation;
        if (operation == "nothing") continue;
        if (operation == "unknown") {
            if (writerSeam()) writerSeam()(operation, {call.name});
            DevCapUtil::OUT((line.media ? NOT_WRITTEN_MEDIA : NOT_WRITTEN) + call.name);
            continue;
        }
        std::vector<WriteArgument> arguments;
        for (const std::string &token : splitAt(line.arguments, ',')) {
            const std::string::size_type split = token.find(':');
            std::string what = split == std::string::npos ? "" : token.substr(split + 1);
            if (what == "~") what = partnerOf(call.name);
            if (token == "E") {
                arguments.push_back(elementArgument(call.target));
            } else if (token == "C") {
                arguments.push_back(capabilityArgument(call.capability));
            } else if (token == "S") {
                arguments.push_back(capabilityArgument(call.lookUp(call.name)));
            } else if (token == "N" || token == "X") {
                arguments.push_back(textArgument(token == "N" ? call.name : call.xpath));
            } else if (token == "R" || token == "true" || token == "false") {
                arguments.push_back(flagArgument(token == "R" ? call.relative : token == "true"));
            } else if (token == "M") {
                WriteArgument map;
                map.kind = 'M';
                map.map = &call.map;
                map.shown = "map";
                arguments.push_back(std::move(map));
            } else if (token.front() == '"') {
                arguments.push_back(textArgument(token.substr(1, token.size() - 2)));
            } else if (token.compare(0, 2, "M:") == 0) {
                arguments.push_back(capabilityArgument(call.lookUp(what)));
            } else if (token.compare(0, 6, "empty:") == 0 ||
                       (token != "copy:C" && call.lookUp(what) == nullptr)) {
                arguments.push_back(madeArgument(new CapDoubleType(what), "empty"));
            } else {
                // A copy of a capability that is no number is no pair half.
                CapAttribute *source = token == "copy:C" ? call.capability : call.lookUp(what);
                CapDoubleType *copied = nullptr;
                if (auto *number = dynamic_cast<CapDoubleType *>(source)) {
                    copied = writer->copyToCapDoubleType(number, number->getName());
                } else if (auto *integer = dynamic_cast<CapIntegerType *>(source)) {
                    copied = writer->copyToCapDoubleType(integer, integer->getName());
                }
                arguments.push_back(madeArgument(copied, "copy"));
            }
        }
        callWriter(operation, arguments, call.name);
    }
}

void DeviceCap::callWriter(const std::string &operation, std::vector<WriteArgument> &arguments,
                           const std::string &name) {
    if (writerSeam()) {
        std::vector<std::string> shown;
        for (const WriteArgument &argument : arguments)
            shown.push_back(argument.shown);
        writerSeam()(operation, shown);
    }
    auto kinds = [&arguments]() {
        std::string text;
        for (const WriteArgument &argument : arguments)
            text += argument.kind;
        return text;
    };
    if (operation == "state" && kinds() == "ECTTB") {
        StateWriter::createStateElementByJDFPath(arguments[0].element, arguments[1].capability,
                                                 arguments[2].text, arguments[3].text,
                                                 arguments[4].flag);
    } else if (operation == "fontPolicy" && kinds() == "ECTB") {
        // The default-font switch, then the fixed policy beside it.
        DOMElement *target = arguments[0].element;
        const bool relative = arguments[3].flag;
        StateWriter::createStateElementByJDFPath(target, arguments[1].capability, "BooleanState",
                                                 arguments[2].text, relative);
        CapStringType preferred("PreferredFont");
        preferred.addValue("velacrest:SystemSpecified");
        StateWriter::createStateElementByJDFPath(target, &preferred, "NameState",
                                                 "FontPolicy/@PreferredFont", relative);
        CapIntegerType emulation("UseFontEmulation");
        emulation.addValue(0);
        StateWriter::createStateElementByJDFPath(target, &emulation, "BooleanState",
                                                 "FontPolicy/@UseFontEmulation", relative);
    } else if (operation == "retainGroup" && kinds() == "EMB") {
        // job-retain itself goes to no routine: the format says what to write.
        const CapabilityMap &map = *arguments[1].map;
        std::vector<WriteArgument> retain;
        retain.push_back(elementArgument(arguments[0].element));
        retain.push_back(capabilityArgument(lookUpIn(map, "retain-format")));
        retain.push_back(flagArgument(arguments[2].flag));
        callWriter("writeJobRetain", retain, name);
        std::vector<WriteArgument> action;
        for (const char *key : {"retain-action", "retain-format", "retain-time-period",
                                "retain-until", "retain-priority"}) {
            action.push_back(capabilityArgument(lookUpIn(map, key)));
        }
        action.push_back(elementArgument(arguments[0].element));
        action.push_back(flagArgument(arguments[2].flag));
        callWriter("writeRetainActionElements", action, name);
        if (CapAttribute *first = lookUpIn(map, "retain-print-first")) {
            std::vector<WriteArgument> print;
            print.push_back(capabilityArgument(first));
            print.push_back(elementArgument(arguments[0].element));
            print.push_back(flagArgument(arguments[2].flag));
            callWriter("writeRetainPrintFirstElements", print, name);
        }
    } else if (operation == "imageResolution" && kinds() == "EMTB") {
        // Image objects join the source objects of the resolution's place.
        const CapabilityMap &map = *arguments[1].map;
        const std::string &xpath = arguments[2].text;
        const std::string::size_type slash = xpath.rfind('/');
        CapStringType sourceObjects("SourceObjects");
        sourceObjects.addValue("ImagePhotographic");
        std::vector<WriteArgument> sources;
        sources.push_back(elementArgument(arguments[0].element));
        sources.push_back(capabilityArgument(&sourceObjects));
        sources.push_back(textArgument((slash == std::string::npos ? "" : xpath.substr(0, slash)) +
                                       "/@SourceObjects"));
        sources.push_back(textArgument("EnumerationState"));
        sources.push_back(flagArgument(arguments[3].flag));
        callWriter("insertOrUpdateState", sources, name);
        std::vector<WriteArgument> pair;
        pair.push_back(elementArgument(arguments[0].element));
        pair.push_back(capabilityArgument(lookUpIn(map, "job-resolution-image-x")));
        pair.push_back(capabilityArgument(lookUpIn(map, "job-resolution-image-y")));
        pair.push_back(textArgument(xpath));
        pair.push_back(flagArgument(arguments[3].flag));
        callWriter("writeIntegerXYPairElements", pair, name);
    } else if (!callWriterRoutine(*writer, operation, arguments)) {
        // The dispatch data and the routine's parameters disagree.
        DevCapUtil::OUT("Error: Cannot call writer routine " + operation + " for capability object " + name);
    }
}

std::vector<DeviceCap::DOMElement *>
DeviceCap::createCatalogElements(CapJtObjType *capability, std::string, std::string kind,
                                 XMLUtil::DOMDocument *document) {
    std::vector<DOMElement *> entries;
    if (capability == nullptr || document == nullptr) return entries;
    const std::vector<sheaf_int_object_s *> media =
        kind == Constants::Loaded     ? capability->getLoadedList()
        : kind == Constants::Standard ? capability->getStandardList()
                                      : capability->getCatalogList();
    for (sheaf_int_object_s *medium : media) {
        DOMElement *entry = dom_text::createElement(document, Constants::DevCap);
        dom_text::setAttribute(entry, Constants::DevNS, Constants::VELA_CREST);
        dom_text::setAttribute(entry, Constants::MediaUsage, kind);
        CapabilityMap attributes;
        try {
            for (const std::string &attributeName :
                 DevCapJtObjectMap::getSheafAttributeNames(medium)) {
                AttributeGuard attribute{::get(medium, attributeName.c_str())};
                if (attribute.attribute == nullptr || hasNextValue(attribute.attribute) == 0)
                    continue;
                std::string type;
                std::string jtType;
                auto row = tableElements.find(attributeName);
                if (row != tableElements.end()) {
                    type = XMLUtil::getAttributeByPathName(row->second, "@Type");
                    jtType = XMLUtil::getAttributeByPathName(row->second, "@" + Constants::JTTYPE);
                }
                if (type.empty()) {
                    DevCapUtil::OUT("Error: Attribute not supported in Catalog " + attributeName);
                    continue;
                }
                if (jtType.empty()) jtType = JDFUtil::getAttributeJtType(type, jtType);
                if (jtType.empty()) {
                    DevCapUtil::OUT("Error: Unknown JtType for " + attributeName);
                    continue;
                }
                CapAttribute *converted = nullptr;
                try {
                    converted = DevCapJtObjectMap::jtAttrToCapability(attribute.attribute, jtType);
                } catch (const JtRuntimeException &) {
                    converted = nullptr;
                }
                if (converted == nullptr) {
                    DevCapUtil::OUT("Error: JtAttrToCapAttribute failed for " + attributeName);
                    continue;
                }
                insertToMap(converted->getName(), converted, attributes);
            }
            writeCapabilities(entry, attributes);
        } catch (...) {
            for (auto &item : attributes)
                delete item.second;
            entry->release();
            for (DOMElement *made : entries)
                made->release();
            throw;
        }
        for (auto &item : attributes)
            delete item.second;
        entries.push_back(entry);
    }
    return entries;
}
