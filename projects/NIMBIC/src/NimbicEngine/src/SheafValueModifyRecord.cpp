/*
 * Writes a list of modification records as one line of bracketed text and supplies the
 * single-record list that marks an invalid value.
 */
#include "SheafValueModifyRecord.h"

namespace SheafAttrValTypes {

namespace {

// Any code other than 0, 1 and 2 reads as "modified", including one that is not known here.
const char *typeText(int type) {
    switch (type) {
    case 0:
        return "not set";
    case 1:
        return "created";
    case 2:
        return "deleted";
    default:
        return "modified";
    }
}

void appendPair(std::string &text, const char *key, const std::string &value) {
    text += '"';
    text += key;
    text += "\": \"";
    text += value;
    text += '"';
}

} // namespace

const TypeID ModifyRecord::typeID = TypeID::ModifyRecord;

// Attribute, author and modification type do not take part: a "created" and a "deleted" record
// with the same time, project ID and version are equal.
bool ModifyRecord::Record::operator==(const Record &other) const {
    return time == other.time && projectID == other.projectID &&
           projectVersion == other.projectVersion;
}

ModifyRecord::~ModifyRecord() = default;

std::string ModifyRecord::str() const {
    std::string text = "[ ";
    for (const Record &record : m_records) {
        text += "{ ";
        appendPair(text, "Attribute", record.attribute);
        text += ", ";
        appendPair(text, "Modified by", record.modifiedBy);
        text += ", ";
        appendPair(text, "Time", record.time);
        text += ", ";
        appendPair(text, "Modification type", typeText(record.modificationType));
        text += ", ";
        appendPair(text, "Project ID", record.projectID);
        text += ", ";
        appendPair(text, "Project Ver.", record.projectVersion);
        text += " },";
    }
    // Each record ends in a comma, so the last one is overwritten with a space and the text closes
    // with "} ]". An empty list gives "[ ]".
    if (!m_records.empty()) text.back() = ' ';
    text += ']';
    return text;
}

ModifyRecord ModifyRecord::invalidValue() {
    // Texts no ticket carries: libsheaf writes neither braces nor control
    // characters into these fields.
    static const ModifyRecord marker = [] {
        Record record;
        record.attribute = "{\t#ModifyRecord::invalid attribute#\r}";
        record.modifiedBy = "{\t#ModifyRecord::invalid author#\r}";
        record.time = "{\t#ModifyRecord::invalid time#\r}";
        record.projectID = "{\t#ModifyRecord::invalid project#\r}";
        record.projectVersion = "{\t#ModifyRecord::invalid version#\r}";
        ModifyRecord value;
        value.push_back(record);
        return value;
    }();
    // The marker is built once, on the first call; callers get a copy and can change it without
    // touching the shared one.
    return marker;
}

template class SheafValueContainer<ModifyRecord>;

} // namespace SheafAttrValTypes
