// The settings store through which the print dialog and libnimbic exchange
// settings: on export the dialog's PSD items become the NIMBIC items the
// job-ticket generator reads; on import the converters' NIMBIC items become
// PSD items, special pages and a list of items the import left unset.
#ifndef NIMBIC_JOB_TICKET_IMPORT_SETTING_H
#define NIMBIC_JOB_TICKET_IMPORT_SETTING_H

#include "SheafValueModifyRecord.h"
#include "SpecialPagesType.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

namespace nimbic_engine {

// Told of every imported NIMBIC item that reaches the store.
class NIMBIC_API JTImportSettingObserverBase {
  public:
    JTImportSettingObserverBase();
    virtual ~JTImportSettingObserverBase();
    virtual void notifySetNimbicEvent(const std::wstring &nimbicItem,
                                      const std::wstring &nimbicValue) = 0;
};

class NIMBIC_API JobTicketImportSetting {
  public:
    typedef std::map<std::wstring, std::wstring> ItemMap;
    typedef std::vector<ItemMap> PageList;
    typedef std::map<E_SPECIAL_PAGES_TYPE, PageList> SpecialPagesMap;
    typedef std::map<E_SPECIAL_PAGES_TYPE, std::map<std::wstring, std::list<std::wstring>>>
        SpecialPagesErrorMap;
    typedef std::list<std::vector<std::wstring>> CustomPaperTable;
    typedef SheafAttrValTypes::ModifyRecord::Record ModifyRecord;

    // Single values cross in caller buffers of this many wide characters,
    // terminator included; a longer value is delivered as the empty text.
    static const int VALUE_BUFFER_SIZE = 260;

    JobTicketImportSetting();
    ~JobTicketImportSetting();
    JobTicketImportSetting(const JobTicketImportSetting &) = delete;
    JobTicketImportSetting &operator=(const JobTicketImportSetting &) = delete;

    // A new store, or null when it cannot be made.
    static JobTicketImportSetting *createObject();

    // Export side. A dialog item without a NIMBIC name is dropped; a key
    // keeps the first value given for it.
    void setExportItemSetting(const wchar_t *psdItem, const wchar_t *psdValue);
    static void transformKey(std::wstring key, std::wstring &result);
    void addMediacatalogNameNumber(const std::wstring &key, const std::wstring &mediaName);
    void parseCustomPaperSizeSetting(const std::wstring &text);
    static CustomPaperTable decodeCustomPaperTable(const std::wstring &text);
    // Copies the key's value (the empty text when absent) into a buffer of
    // VALUE_BUFFER_SIZE characters; always 0.
    int getNimbicItemValue(const wchar_t *key, wchar_t *buffer);
    int getItemValue(const std::wstring &key, std::wstring &value);
    void maskNimbicItemForExport();
    void resetJobTicketInfoMap();

    // Import side. A NIMBIC item without a PSD name is dropped; an item
    // keeps the last value given for it.
    void setImportItemSettingNimbic(const wchar_t *nimbicItem, const wchar_t *nimbicValue);
    void setImportItemSetting(const wchar_t *psdItem, const wchar_t *psdValue);
    void noticeSetNimbicEvent(const std::wstring &nimbicItem, const std::wstring &nimbicValue);
    // Takes ownership; null is ignored.
    void setObserver(JTImportSettingObserverBase *observer);
    void setErrorItemNimbic(const wchar_t *nimbicItem);
    unsigned int getErrorItemNumber();
    // The unset items as a JSON array of strings, the job's as reported and
    // then each special page's once, in two calls: with a null buffer length
    // becomes the text's length plus 1 (0 for no items); with a buffer,
    // length is its capacity in characters and the text is copied only when
    // it fits.
    void getErrorPsdItemString(wchar_t *buffer, int &length);
    void checkImportSettingData();
    // Empties the import side and the options and catalog names the last
    // import gave the process.
    void clearData();
    // False, the buffer untouched, when the item was not imported.
    bool getImportItemSetting(const wchar_t *psdItem, wchar_t *buffer);
    void setJobModifications(const ModifyRecord &record);
    std::list<ModifyRecord> getJobModifications();

    // A flat JSON object of string values, as the dialog writes it.
    static ItemMap convertJsonToMap(std::wstring text);
    static std::wstring getValueFromDoubleQuat(std::wstring::const_iterator end,
                                               std::wstring::const_iterator &position);

    // Special pages: exported items are keyed by the kind's prefix and the
    // page's number; imported pages are read back as JSON objects.
    void setExportSpecialPageItemSetting(E_SPECIAL_PAGES_TYPE kind, unsigned int number,
                                         const wchar_t *psdItem, const wchar_t *psdValue);
    void countUpSpecialSettingNumber(E_SPECIAL_PAGES_TYPE kind, unsigned int number);
    void setImportSpecialPagesSettingNimbic(const E_SPECIAL_PAGES_TYPE &kind,
                                            const std::wstring &firstPage,
                                            const std::wstring &lastPage, const wchar_t *nimbicItem,
                                            const wchar_t *nimbicValue);
    void setImportSpecialPagesSetting(const E_SPECIAL_PAGES_TYPE &kind,
                                      const std::wstring &firstPage, const std::wstring &lastPage,
                                      const wchar_t *psdItem, const wchar_t *psdValue);
    // The index of the kind's page of that range, or -366.
    int getSpecialPagesSetIndex(E_SPECIAL_PAGES_TYPE kind, const std::wstring &range);
    void setErrorSpecialPagesItem(const E_SPECIAL_PAGES_TYPE &kind, const std::wstring &firstPage,
                                  const std::wstring &lastPage, const wchar_t *nimbicItem);
    int getAmountOfSpecialPagesSettings(E_SPECIAL_PAGES_TYPE kind);
    // A page's JSON object in two calls, as getErrorPsdItemString; false for
    // an index outside the kind's pages.
    bool getImportSpecialPagesSetting(E_SPECIAL_PAGES_TYPE kind, int index, wchar_t *&buffer,
                                      int &length);
    static void makeJsonStringFromMap(const ItemMap &page, E_SPECIAL_PAGES_TYPE kind,
                                      std::wstring &result);
    static void getDefaultMap(E_SPECIAL_PAGES_TYPE kind, ItemMap &map);
    static std::wstring getTypeString(E_SPECIAL_PAGES_TYPE kind);

    // Media catalog: numbered entries from the dialog, and entries of their
    // own for named media that the catalog lacks.
    // std::logic_error for a null text.
    void setMediacatalogFromPICAttribute(const wchar_t *entryText);
    void setMinimumMediacatalog();
    static ItemMap getMediaCatalogItemNameList(const std::wstring &nameItem);
    std::wstring setInfoMapMinimumMedia(ItemMap itemNames);

  private:
    void reportUnset(const std::wstring &psdItem);
    void storeExport(const std::wstring &key, const std::wstring &nimbicItem, std::wstring value);

    ItemMap importItemSettings;
    SpecialPagesMap importSpecialPagesSettings;
    // The index of each page range of a kind, and the page count it was made
    // for: a count that no longer matches means the pages changed elsewhere.
    std::map<E_SPECIAL_PAGES_TYPE, std::pair<std::size_t, std::map<std::wstring, int>>>
        specialPagesIndex;
    ItemMap jobTicketInfoMap;
    std::list<ModifyRecord> jobModifications;
    std::list<std::wstring> errorPsdItems;
    std::list<boost::shared_ptr<JTImportSettingObserverBase>> observers;
    SpecialPagesErrorMap errorSpecialPagesItems;
    int mediacatalogCount;
    ItemMap mediacatalogNameNumbers;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_TICKET_IMPORT_SETTING_H
