// The modification records of a job ticket's audit.
#ifndef NIMBIC_SHEAF_VALUE_MODIFY_RECORD_H
#define NIMBIC_SHEAF_VALUE_MODIFY_RECORD_H

#include "SheafValueBase.h"

#include <vector>

namespace SheafAttrValTypes {

class NIMBIC_API ModifyRecord {
  public:
    // One record, copied as a whole. The type is 0 not set, 1 created,
    // 2 deleted, 3 modified; time is the date-time text as libsheaf writes it.
    struct NIMBIC_API Record {
        std::string attribute;
        std::string modifiedBy;
        std::string time;
        int modificationType = 0;
        std::string projectID;
        std::string projectVersion;

        // Time and project identify a record; the rest describes it.
        bool operator==(const Record &other) const;
        bool operator<(const Record &other) const { return time < other.time; }
    };

    ModifyRecord() = default;
    ModifyRecord(const ModifyRecord &) = default;
    ModifyRecord &operator=(const ModifyRecord &) = default;
    virtual ~ModifyRecord();

    void push_back(const Record &record) { m_records.push_back(record); }
    std::vector<Record> getRecordList() const { return m_records; }

    // "[ { "Attribute": "...", ... }, ... ]"; nothing is escaped.
    std::string str() const;
    bool operator==(const ModifyRecord &other) const { return m_records == other.m_records; }

    static ModifyRecord invalidValue();
    static const TypeID typeID;

  private:
    std::vector<Record> m_records;
};

extern template class SheafValueContainer<ModifyRecord>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_MODIFY_RECORD_H
