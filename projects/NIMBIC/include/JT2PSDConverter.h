// The common base of the import converters: the parsed ticket and the
// settings store they work on, the interface the import pipeline calls, and
// the operations several converters share.
#ifndef NIMBIC_JT2PSD_CONVERTER_H
#define NIMBIC_JT2PSD_CONVERTER_H

#include "JobTicketSetting.h"
#include "SpecialPagesType.h"
#include "nimbic_export.h"

#include <boost/weak_ptr.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace nimbic_engine {

class JobTicketImportSetting;

class NIMBIC_API JT2PSDConverter {
  public:
    typedef std::vector<boost::weak_ptr<JobObjectTree::TreeNodeBase>> NodeHandles;

    // Insertion types of realizeInsertionType.
    enum InsertionType {
        insert_sheet = 0,
        tab_stock = 1,
        slip_sheet = 2,
        booklet_cover = 3,
        front_cover = 4,
        back_cover = 5
    };

    JT2PSDConverter(JobTicketSetting *ticket, JobTicketImportSetting *store);
    JT2PSDConverter(const JT2PSDConverter &) = delete;
    JT2PSDConverter &operator=(const JT2PSDConverter &) = delete;

    virtual void createConvertMap();
    virtual void convertByMap();
    virtual ~JT2PSDConverter();
    // The whole conversion; the one operation the pipeline calls.
    virtual void convertJT2PSD();

    // Whether a conversion of this converter ended with an exception.
    bool failed() const { return m_failed; }

    int realizeInsertionType(const NodeHandles &sheets, unsigned long index);
    bool hasException(const NodeHandles &ranges, unsigned long index);
    bool hasChapter(const NodeHandles &ranges, unsigned long index);
    bool hasBackCoverPrintMode(const NodeHandles &ranges, unsigned long index);
    bool hasWaterMarkFirstPageOnly(const NodeHandles &ranges, unsigned long index);
    // The first range of the named parameter of object index, 1-based; -1
    // for an open end or when there is none.
    void getPages(const NodeHandles &objects, unsigned long index, const char *attribute,
                  long &lower, long &upper);
    // "1,3-5,10-" for the ranges 0~0, 2~4 and 9~-1.
    std::wstring makePagesString(JobTicketSetting::AttrValuePack ranges);
    // Stores a length in points in the item the map names for the ticket's
    // unit, in that unit and scaled by the item's magnification.
    void setDoubleToUnit(JobTicketSetting::AttrValuePack unit,
                         const std::map<std::string, std::wstring> &items, double points,
                         JobTicketImportSetting *store);

    // Left by the layout converter for the converters after it; back to
    // these load values at the start of every import.
    static std::wstring m_orientation;
    static int m_common_nup;

  protected:
    // Runs the steps of a conversion inside the converters' one catch-all:
    // an exception ends them with one error record (function, the
    // converter's name, "error") and marks this converter as failed.
    void convertGuarded(const wchar_t *function, const char *name,
                        const std::function<void()> &steps);
    // The same with the record's line given by the converter.
    void convertGuarded(const wchar_t *function, int line, const char *name,
                        const std::function<void()> &steps);

    JobTicketSetting *m_ticket;
    JobTicketImportSetting *m_store;

  private:
    bool m_failed;
};

// Files one NIMBIC item under the special page whose page range the object
// carries in rangeAttribute; nothing without such a range.
NIMBIC_API void setImportSpecialPagesSettingNIMBIC(JobTicketImportSetting *store,
                                                   E_SPECIAL_PAGES_TYPE kind,
                                                   boost::weak_ptr<JobObjectTree::TreeNodeBase> object,
                                                   const std::string &rangeAttribute,
                                                   const std::wstring &item,
                                                   const std::wstring &value);
// Every pair of the map, in ascending item order.
NIMBIC_API void setImportSpecialPagesSettingNIMBIC(JobTicketImportSetting *store,
                                                   E_SPECIAL_PAGES_TYPE kind,
                                                   boost::weak_ptr<JobObjectTree::TreeNodeBase> object,
                                                   const std::string &rangeAttribute,
                                                   const std::map<std::wstring, std::wstring> &items);

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_H
