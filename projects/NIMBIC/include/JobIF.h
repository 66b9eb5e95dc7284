// The item source and guarded libsheaf writer of one job-ticket generation
// run. Every writer of the run reads its items and creates and fills its
// libsheaf objects only through one shared JobIF, so that the first libsheaf
// failure stops all further writing, is recorded once (code 2003) and leaves
// status 501 in the run's JobStatus.
//
// Each _SHEAF_ wrapper takes the arguments of the libsheaf function it wraps,
// then the caller's file, function and line: it returns at once (libsheaf not
// called, out parameters untouched) while the status is not 0, calls
// libsheaf, and turns a result of 1 into the record and status 501. Other
// results leave the value unset and change nothing. A wrapper returns
// libsheaf's result, or the status when it did not call; callers decide by
// the status.
#ifndef NIMBIC_JOB_IF_H
#define NIMBIC_JOB_IF_H

#include "JobStatus.h"
#include "JobTicketInfoIF.h"
#include "SheafValueModifyRecord.h"
#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobTicketImportSetting;

class NIMBIC_API JobIF {
  public:
    // Capacity of every item buffer in wide characters, terminator included.
    static const int ITEM_BUFFER_SIZE = 260;

    // Settings-store mode: completes the store's media-catalog entries and
    // masks its values for the export before any item is read. The text has
    // no effect.
    JobIF(JobTicketImportSetting *store, boost::shared_ptr<JobStatus> status,
          const std::wstring &unused);
    // Client mode: items come from source; clientData is kept, never read.
    JobIF(JobTicketInfoIF *source, void *clientData, boost::shared_ptr<JobStatus> status);

    // Item readers into buffers of ITEM_BUFFER_SIZE. The empty text once the
    // status is not 0 (the source is not asked) or when the source delivers
    // nothing.
    void _JobTicketInfo_getItemValue(const wchar_t *item, wchar_t *buffer, const char *file,
                                     const wchar_t *function, int line);
    // Client mode only; the settings store has no initial values and leaves
    // the buffer as it was.
    void _JobTicketInfo_getItemIniValue(const wchar_t *item, wchar_t *buffer, const char *file,
                                        const wchar_t *function, int line);
    void _JobTicketInfo_getItem2Value(const wchar_t *item, wchar_t *value, wchar_t *iniValue,
                                      const char *file, const wchar_t *function, int line);

    int getPrintMode() const;
    // What the client handed over with its items.
    void *getClientData() const { return clientData_; }
    // The store's job modification records; none in the client mode.
    std::vector<SheafAttrValTypes::ModifyRecord::Record> getModification();
    std::wstring getLocaleInformation();
    const boost::shared_ptr<JobStatus> &getStatus() const;

    // The text in UTF-8, whatever the process locale, as a new array the
    // caller deletes with delete[]; null for a null text or one holding a
    // value that is no character.
    static char *getMultiByteValue(const wchar_t *text);
    // A wide item value as a string attribute; nothing for an empty value.
    int setDoubleStringAttribute(sheaf_int_object_s *object, const char *name,
                                 const wchar_t *value);

    // Pass-throughs, neither guarded nor logged.
    void _releaseJobTicketString(char *text);
    void _destroy(sheaf_int_object_s *object);
    void _SHEAF_setControlCharacterEncoding(unsigned short flag);

    int _SHEAF_setIntegerAttribute(sheaf_int_object_s *object, const char *name, int value,
                                   const char *file, const wchar_t *function, int line);
    // Rounded to three decimals; a value that is not finite is not written.
    int _SHEAF_setDoubleAttribute(sheaf_int_object_s *object, const char *name, double value,
                                  const char *file, const wchar_t *function, int line);
    // Nothing for a null or empty text.
    int _SHEAF_setStringAttribute(sheaf_int_object_s *object, const char *name, const char *value,
                                  const char *file, const wchar_t *function, int line);
    int _SHEAF_setStringAttribute_NoEmptyCheck(sheaf_int_object_s *object, const char *name,
                                               const char *value, const char *file,
                                               const wchar_t *function, int line);
    int _SHEAF_setStringsAttribute(sheaf_int_object_s *object, const char *name, char **values,
                                   const char *file, const wchar_t *function, int line);
    int _SHEAF_setObjectAttribute(sheaf_int_object_s *object, const char *name, void *child,
                                  const char *file, const wchar_t *function, int line);
    int _SHEAF_set(sheaf_int_object_s *object, sheaf_int_attr_s *attribute, const char *file,
                   const wchar_t *function, int line);
    int _SHEAF_addValue(sheaf_int_attr_s *attribute, void *value, const char *file,
                        const wchar_t *function, int line);
    int _SHEAF_newAttribute(sheaf_int_attr_s **out, const char *name, const char *valueType,
                            void *firstValue, const char *file, const wchar_t *function, int line);
    int _SHEAF_newBinding(sheaf_int_object_s **out, sheaf_binding_t type,
                          sheaf_reference_edge_t edge, const char *file, const wchar_t *function,
                          int line);
    int _SHEAF_newColorPlane(sheaf_int_object_s **out, const char *name, const char *file,
                             const wchar_t *function, int line);
    int _SHEAF_newContactInfo(sheaf_int_object_s **out, const char *file, const wchar_t *function,
                              int line);
    int _SHEAF_newDocument(sheaf_int_object_s **out, const char *fileName, const char *file,
                           const wchar_t *function, int line);
    int _SHEAF_newFolding(sheaf_int_object_s **out, const char *type, const char *file,
                          const wchar_t *function, int line);
    int _SHEAF_newHoleMaking(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                             const char *file, const wchar_t *function, int line);
    int _SHEAF_newInsertSheet(sheaf_int_object_s **out, sheaf_position_t position,
                              sheaf_int_range_s **pages, sheaf_int_object_s *media,
                              const char *file, const wchar_t *function, int line);
    int _SHEAF_newJob(sheaf_int_object_s **out, sheaf_int_object_s *document, const char *file,
                      const wchar_t *function, int line);
    // Placements are passed as given, not rounded.
    int _SHEAF_newMark(sheaf_int_object_s **out, const char *textFormat, int rotation,
                       double placementX, double placementY, const char *file,
                       const wchar_t *function, int line);
    int _SHEAF_newMedia(sheaf_int_object_s **out, const char *name, const char *file,
                        const wchar_t *function, int line);
    int _SHEAF_newPageCellInfo(sheaf_int_object_s **out, sheaf_int_range_s *cells, const char *file,
                               const wchar_t *function, int line);
    int _SHEAF_newPageRange(sheaf_int_object_s **out, sheaf_int_range_s *pages,
                            sheaf_int_object_s *media, const char *file, const wchar_t *function,
                            int line);
    int _SHEAF_newProofPrint(sheaf_int_object_s **out, int copies, const char *file,
                             const wchar_t *function, int line);
    int _SHEAF_newRange(sheaf_int_range_s **out, long lower, long upper, const char *file,
                        const wchar_t *function, int line);
    int _SHEAF_newRegisterMark(sheaf_int_object_s **out, sheaf_register_mark_name_t name,
                               const char *file, const wchar_t *function, int line);
    // The frequency is passed as given, not rounded.
    int _SHEAF_newScreening(sheaf_int_object_s **out, const char *family, double frequency,
                            const char *file, const wchar_t *function, int line);
    int _SHEAF_newSeparatorSheet(sheaf_int_object_s **out, sheaf_separator_sheet_t type,
                                 sheaf_int_object_s *media, const char *file,
                                 const wchar_t *function, int line);
    int _SHEAF_newStitching(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                            sheaf_stitch_type_t type, const char *file, const wchar_t *function,
                            int line);
    int _SHEAF_newTrapping(sheaf_int_object_s **out, sheaf_trapping_t type, const char *file,
                           const wchar_t *function, int line);
    int _SHEAF_newTrimming(sheaf_int_object_s **out, sheaf_trimming_t type, const char *file,
                           const wchar_t *function, int line);
    int _SHEAF_newTrimBleedMark(sheaf_int_object_s **out, sheaf_trim_bleed_mark_name_t name,
                                const char *file, const wchar_t *function, int line);
    int _SHEAF_newCurrentDateTime(sheaf_int_date_time_s **out, const char *file,
                                  const wchar_t *function, int line);
    int _SHEAF_newModified(sheaf_int_modified_s **out, sheaf_int_date_time_s *dateTime,
                           const char *modifiedBy, const char *file, const wchar_t *function,
                           int line);
    int _SHEAF_setModifiedType(sheaf_int_modified_s *record, sheaf_modified_type_t type,
                               const char *file, const wchar_t *function, int line);
    int _SHEAF_setProjectID(sheaf_int_modified_s *record, const char *text, const char *file,
                            const wchar_t *function, int line);
    int _SHEAF_setProjectVersion(sheaf_int_modified_s *record, const char *text, const char *file,
                                 const wchar_t *function, int line);
    int _SHEAF_newJobTicketInfoFromJob(sheaf_int_object_s **out, sheaf_int_object_s *job,
                                       const char *file, const wchar_t *function, int line);
    int _SHEAF_writeJobTicketString(sheaf_int_object_s *ticket, char **text, const char *file,
                                    const wchar_t *function, int line);
    int _SHEAF_newStartPage(sheaf_int_start_page_s **out, long page, sheaf_sheet_side_t side,
                            const char *file, const wchar_t *function, int line);
    int _SHEAF_newBannerSheet(sheaf_int_object_s **out, sheaf_banner_sheet_type_t type,
                              const char *file, const wchar_t *function, int line);
    int _SHEAF_newRetain(sheaf_int_object_s **out, sheaf_retain_action_t action, const char *file,
                         const wchar_t *function, int line);
    int _SHEAF_newDateTimeFromString(sheaf_int_date_time_s **out, const char *text,
                                     const char *file, const wchar_t *function, int line);

  private:
    template <typename Call> int guarded(const wchar_t *function, int line, Call call);

    boost::shared_ptr<JobStatus> status_;
    JobTicketImportSetting *store_;
    JobTicketInfoIF *source_;
    void *clientData_;
    int printMode_;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_IF_H
