#include "DevCapJtObjectMap.h"

#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "Constants.h"
#include "DevCapUtil.h"

#include <cstring>
#include <memory>
#include <vector>

const int DevCapJtObjectMap::TRANSPARENCY_VALUE = 1;
const int DevCapJtObjectMap::PAPER_VALUE = 2;

namespace {

// A rule that matches every code or keyword of its name.
const int kAnyCode = -1000;
const char *const kAnyKeyword = nullptr;

const char kSourceObjects[] = "SourceObjects";
const char kSurface[] = "job-surface-to-sheet-side";
const char kMediaType[] = "MediaType";
const char kSheetType[] = "SheetType";
const char kJobHold[] = "job-hold";
const char kInsertSheetContent[] = "insert-sheet-content";
const char kTrayName[] = "media-input-tray-name";

struct CodeRule {
    const char *name;
    int code;
    const char *keyword;
};

// Code to keyword, tried in order before libsheaf's table.
const CodeRule kCodeToKeyword[] = {
    {kSourceObjects, 1, "All"},
    {kSourceObjects, 2, "ImagePhotographic"},
    {kSourceObjects, 3, "LineArt"},
    {kSourceObjects, 4, "SmoothShades"},
    {kSourceObjects, 5, "Text"},
    {kSourceObjects, 11, "LineArt Text"},
    {kSourceObjects, 23, "LineArt SmoothShades Text"},
    {kSurface, 1, "BackFront"},
    {kSurface, 2, "FrontBack"},
    {kMediaType, 1, "Transparency"},
    {kMediaType, 2, "Paper"},
    {kSheetType, 1, "InsertSheet"},
    {kJobHold, 0, "Active"},
    {kJobHold, 1, "Held"},
    {kJobHold, kAnyCode, "Informative"},
    {kInsertSheetContent, 1, "Blank"},
    {kInsertSheetContent, 2, "Duplicate"},
    {kInsertSheetContent, 4, "NONE_INTERLEAVE_SHEETS"},
};

// Keyword to code, tried in order before libsheaf's table.
const CodeRule kKeywordToCode[] = {
    {kSourceObjects, 1, "All"},
    {kSourceObjects, 2, "ImagePhotographic"},
    {kSourceObjects, 3, "LineArt"},
    {kSourceObjects, 4, "SmoothShades"},
    {kSourceObjects, 5, "Text"},
    {kSourceObjects, 23, "LineArt SmoothShades Text"},
    {kSourceObjects, 11, "LineArt Text"},
    {kSurface, 1, "BackFront"},
    {kSurface, 2, "FrontBack"},
    {kSurface, 0, kAnyKeyword},
    {kMediaType, 2, "Paper"},
    {kMediaType, 1, "Transparency"},
    {kSheetType, 1, "InsertSheet"},
    {kJobHold, 1, "Held"},
    {kJobHold, 0, "Active"},
    {kJobHold, 2, kAnyKeyword},
    {kInsertSheetContent, 1, "Blank"},
    {kInsertSheetContent, 2, "Duplicate"},
    {kInsertSheetContent, 4, "NONE_INTERLEAVE_SHEETS"},
    {kInsertSheetContent, -1, kAnyKeyword},
};

// Names whose text values travel as libsheaf enumeration codes.
const char *const kEnumeratedTexts[] = {"media-tab-set-collation-order", "media-front-coating-detail"};

bool isBooleanState(const std::string &stateKind) { return stateKind == Constants::BooleanState; }

sheaf_int_attr_s *newValueAttribute(const std::string &name, const char *valueType, void *value) {
    sheaf_int_attr_s *attr = nullptr;
    if (newAttribute(&attr, name.c_str(), valueType, value) != 0) return nullptr;
    return attr;
}

sheaf_int_attr_s *noDefault(const std::string &name) {
    DevCapUtil::OUT("Error: CapabilityToJtAttr Cannot find default value for " + name);
    return nullptr;
}

} // namespace

std::string DevCapJtObjectMap::getJDFValue(std::string name, std::string value) {
    const char *text = getJDFValueFromChar(name.c_str(), value.c_str());
    return text != nullptr ? std::string(text) : value;
}

std::string DevCapJtObjectMap::getJDFValue(std::string name, int code, std::string stateKind) {
    for (const CodeRule &rule : kCodeToKeyword) {
        if (name == rule.name && (rule.code == code || rule.code == kAnyCode)) return rule.keyword;
    }
    const char *keyword = getJDFValueFromInt(name.c_str(), code);
    if (keyword != nullptr) return keyword;
    if (isBooleanState(stateKind)) return code == 1 ? "true" : "false";
    DevCapUtil::OUT("Invalid Attribute name = " + name + " or invalid sheaf value = " +
                    std::to_string(code));
    return std::string();
}

std::string DevCapJtObjectMap::getSHEAFValue(std::string name, std::string jdfValue) {
    const char *text = getSHEAFStringValue(name.c_str(), jdfValue.c_str());
    if (text != nullptr) return text;
    DevCapUtil::OUT("Invalid Attribute name = " + name + " or invalid jdf value: " + jdfValue);
    return jdfValue;
}

int DevCapJtObjectMap::getSHEAFEnumIntValue(std::string name, std::string jdfValue,
                                            std::string stateKind) {
    for (const CodeRule &rule : kKeywordToCode) {
        if (name == rule.name && (rule.keyword == kAnyKeyword || jdfValue == rule.keyword)) {
            return rule.code;
        }
    }
    const int code = getSHEAFEnumValue(name.c_str(), jdfValue.c_str());
    if (code != 0 && code != -1) return code;
    if (isBooleanState(stateKind)) {
        if (jdfValue == "true") return 1;
        if (jdfValue == "false") return 0;
    }
    return -1;
}

CapAttribute *DevCapJtObjectMap::jtAttrToCapability(sheaf_int_attr_s *attribute,
                                                     std::string valueType) {
    if (attribute == nullptr || valueType.empty() || hasNextValue(attribute) == 0) return nullptr;
    const char *attrName = getName(attribute);
    const std::string name = attrName != nullptr ? attrName : "";
    const char *type = getValueType(attribute);
    if (name.empty() || type == nullptr) return nullptr;

    if (std::strcmp(type, "VT_INTEGER") == 0) {
        std::unique_ptr<CapIntegerType> cap(new CapIntegerType(name));
        cap->addValue(*static_cast<int *>(nextValue(attribute)));
        return cap.release();
    }
    if (std::strcmp(type, "VT_DOUBLE") == 0) {
        std::unique_ptr<CapDoubleType> cap(new CapDoubleType(name));
        cap->addValue(*static_cast<double *>(nextValue(attribute)));
        return cap.release();
    }
    if (std::strcmp(type, "VT_STRING") == 0) {
        std::unique_ptr<CapStringType> cap(new CapStringType(name));
        const bool all = name == kTrayName;
        do {
            const char *value = static_cast<const char *>(nextValue(attribute));
            if (value != nullptr) cap->addValue(std::string(value));
        } while (all && hasNextValue(attribute) != 0);
        return cap.release();
    }
    DevCapUtil::OUT("Error: JtObjToCapAttribute Do not know how to convert " + name);
    return nullptr;
}

sheaf_int_attr_s *DevCapJtObjectMap::capabilityToJtAttr(CapAttribute *capability,
                                                         std::string valueType) {
    if (capability == nullptr || valueType.empty()) return nullptr;
    const std::string name = capability->getName();

    // The class decides: the colour and named-feature kinds share these kinds.
    if (auto *integer = dynamic_cast<CapIntegerType *>(capability)) {
        const std::vector<RangeLong *> ranges = integer->getRangeList();
        if (ranges.empty()) return noDefault(name);
        int value = static_cast<int>(ranges.front()->getLower());
        return newValueAttribute(name, "VT_INTEGER", &value);
    }
    if (auto *real = dynamic_cast<CapDoubleType *>(capability)) {
        const std::vector<RangeDouble *> ranges = real->getRangeList();
        if (ranges.empty()) return noDefault(name);
        double value = ranges.front()->getLower();
        return newValueAttribute(name, "VT_DOUBLE", &value);
    }
    if (auto *text = dynamic_cast<CapStringType *>(capability)) {
        const std::vector<LocalizedString *> values = text->getValueList();
        if (name == kTrayName) {
            sheaf_int_attr_s *attr = newValueAttribute(name, "VT_STRING", nullptr);
            for (const LocalizedString *value : values) {
                if (attr != nullptr) addValue(attr, const_cast<char *>(value->getName().c_str()));
            }
            return attr;
        }
        if (values.empty()) return noDefault(name);
        const std::string first = values.front()->getName();
        if (first.empty()) return nullptr;
        for (const char *enumerated : kEnumeratedTexts) {
            if (name == enumerated) {
                int code = getSHEAFEnumValue(name.c_str(), first.c_str());
                return newValueAttribute(name, "VT_INTEGER", &code);
            }
        }
        return newValueAttribute(name, "VT_STRING", const_cast<char *>(first.c_str()));
    }
    DevCapUtil::OUT("Error: CapabilityToJtAttr Do not know how to convert " + name);
    return nullptr;
}

std::set<std::string> DevCapJtObjectMap::getSheafAttributeNames(sheaf_int_object_s *object) {
    std::set<std::string> names;
    if (object == nullptr) return names;
    char **list = getAttributeNames(object);
    for (char **name = list; name != nullptr && *name != nullptr; ++name) names.insert(*name);
    freeAttributeNames(list);
    return names;
}
