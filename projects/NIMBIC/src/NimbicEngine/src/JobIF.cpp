#include "JobIF.h"

#include "ErrorLogger.h"
#include "ExportSupport.h"
#include "JobTicketImportSetting.h"
#include "OSDepend.h"

#include <platform/text_encoding.h>

#include <cmath>
#include <cstring>
#include <cwchar>
#include <memory>
#include <optional>

namespace nimbic_engine {

namespace {

const int kStoreMode = 1;
const int kClientMode = 0;

} // namespace

JobIF::JobIF(JobTicketImportSetting *store, boost::shared_ptr<JobStatus> status,
             const std::wstring &)
    : status_(status), store_(store), source_(nullptr), clientData_(nullptr),
      printMode_(kStoreMode) {
    if (store_ != nullptr) {
        store_->setMinimumMediacatalog();
        store_->maskNimbicItemForExport();
    }
}

JobIF::JobIF(JobTicketInfoIF *source, void *clientData, boost::shared_ptr<JobStatus> status)
    : status_(status), store_(nullptr), source_(source), clientData_(clientData),
      printMode_(kClientMode) {}

void JobIF::_JobTicketInfo_getItemValue(const wchar_t *item, wchar_t *buffer, const char *file,
                                        const wchar_t *function, int line) {
    if (buffer == nullptr) return;
    buffer[0] = L'\0';
    if (item == nullptr || status_->getNimbicStatus() != JobStatus::kOk) return;
    if (printMode_ == kStoreMode) {
        if (store_ != nullptr) store_->getNimbicItemValue(item, buffer);
    } else if (source_ != nullptr) {
        if (source_->getItemValue(item, buffer, file, function, line) != 0) buffer[0] = L'\0';
    }
    // A client's answer is cut to the buffer.
    buffer[ITEM_BUFFER_SIZE - 1] = L'\0';
}

void JobIF::_JobTicketInfo_getItemIniValue(const wchar_t *item, wchar_t *buffer, const char *file,
                                           const wchar_t *function, int line) {
    if (buffer == nullptr) return;
    if (status_->getNimbicStatus() != JobStatus::kOk) {
        buffer[0] = L'\0';
        return;
    }
    if (printMode_ != kClientMode || source_ == nullptr || item == nullptr) return;
    if (source_->getItemIniValue(item, buffer, file, function, line) != 0) buffer[0] = L'\0';
    buffer[ITEM_BUFFER_SIZE - 1] = L'\0';
}

void JobIF::_JobTicketInfo_getItem2Value(const wchar_t *item, wchar_t *value, wchar_t *iniValue,
                                         const char *file, const wchar_t *function, int line) {
    _JobTicketInfo_getItemValue(item, value, file, function, line);
    if (status_->getNimbicStatus() != JobStatus::kOk) {
        if (iniValue != nullptr) iniValue[0] = L'\0';
        return;
    }
    if (printMode_ == kClientMode)
        _JobTicketInfo_getItemIniValue(item, iniValue, file, function, line);
}

int JobIF::getPrintMode() const {
    return printMode_;
}

std::vector<SheafAttrValTypes::ModifyRecord::Record> JobIF::getModification() {
    std::vector<SheafAttrValTypes::ModifyRecord::Record> records;
    if (printMode_ == kStoreMode && store_ != nullptr) {
        const auto stored = store_->getJobModifications();
        records.assign(stored.begin(), stored.end());
    }
    return records;
}

std::wstring JobIF::getLocaleInformation() {
    return OSDepend::getLocaleInformation(printMode_ == kClientMode ? source_ : nullptr);
}

const boost::shared_ptr<JobStatus> &JobIF::getStatus() const {
    return status_;
}

char *JobIF::getMultiByteValue(const wchar_t *text) {
    if (text == nullptr) return nullptr;
    const std::optional<std::string> utf8 = platform::utf8FromWide(text);
    if (!utf8) return nullptr;
    std::unique_ptr<char[]> out(new char[utf8->size() + 1]);
    std::memcpy(out.get(), utf8->c_str(), utf8->size() + 1);
    return out.release();
}

int JobIF::setDoubleStringAttribute(sheaf_int_object_s *object, const char *name,
                                    const wchar_t *value) {
    if (status_->getNimbicStatus() != JobStatus::kOk) return status_->getNimbicStatus();
    if (value == nullptr || value[0] == L'\0') return 0;
    const std::unique_ptr<char[]> text(getMultiByteValue(value));
    if (!text) return 0;
    _SHEAF_setStringAttribute(object, name, text.get(), __FILE__,
                              L"JobIF::setDoubleStringAttribute", __LINE__);
    return status_->getNimbicStatus();
}

void JobIF::_releaseJobTicketString(char *text) {
    releaseJobTicketString(text);
}

void JobIF::_destroy(sheaf_int_object_s *object) {
    destroy(object);
}

void JobIF::_SHEAF_setControlCharacterEncoding(unsigned short flag) {
    setControlCharacterEncoding(flag);
}

template <typename Call> int JobIF::guarded(const wchar_t *function, int line, Call call) {
    const int status = status_->getNimbicStatus();
    if (status != JobStatus::kOk) return status;
    const int result = call();
    if (result == SHEAF_ERR_MEMORY) {
        _errlogger.generateSHEAFErrorLog(function, line);
        status_->_putNimbicStatus(JobStatus::kSheafFailure, __FILE__, function, line);
    }
    return result;
}

int JobIF::_SHEAF_setIntegerAttribute(sheaf_int_object_s *object, const char *name, int value,
                                      const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setIntegerAttribute(object, name, value); });
}

int JobIF::_SHEAF_setDoubleAttribute(sheaf_int_object_s *object, const char *name, double value,
                                     const char *, const wchar_t *function, int line) {
    if (status_->getNimbicStatus() != JobStatus::kOk) return status_->getNimbicStatus();
    if (!std::isfinite(value)) return 0;
    const double rounded = roundToThousandths(value);
    return guarded(function, line, [&] { return setDoubleAttribute(object, name, rounded); });
}

int JobIF::_SHEAF_setStringAttribute(sheaf_int_object_s *object, const char *name,
                                     const char *value, const char *, const wchar_t *function,
                                     int line) {
    if (status_->getNimbicStatus() != JobStatus::kOk) return status_->getNimbicStatus();
    if (value == nullptr || value[0] == '\0') return 0;
    return guarded(function, line, [&] { return setStringAttribute(object, name, value); });
}

int JobIF::_SHEAF_setStringAttribute_NoEmptyCheck(sheaf_int_object_s *object, const char *name,
                                                  const char *value, const char *,
                                                  const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setStringAttribute(object, name, value); });
}

int JobIF::_SHEAF_setStringsAttribute(sheaf_int_object_s *object, const char *name, char **values,
                                      const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setStringsAttribute(object, name, values); });
}

int JobIF::_SHEAF_setObjectAttribute(sheaf_int_object_s *object, const char *name, void *child,
                                     const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setObjectAttribute(object, name, child); });
}

int JobIF::_SHEAF_set(sheaf_int_object_s *object, sheaf_int_attr_s *attribute, const char *,
                      const wchar_t *function, int line) {
    return guarded(function, line, [&] { return set(object, attribute); });
}

int JobIF::_SHEAF_addValue(sheaf_int_attr_s *attribute, void *value, const char *,
                           const wchar_t *function, int line) {
    return guarded(function, line, [&] { return addValue(attribute, value); });
}

int JobIF::_SHEAF_newAttribute(sheaf_int_attr_s **out, const char *name, const char *valueType,
                               void *firstValue, const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newAttribute(out, name, valueType, firstValue); });
}

int JobIF::_SHEAF_newBinding(sheaf_int_object_s **out, sheaf_binding_t type,
                             sheaf_reference_edge_t edge, const char *, const wchar_t *function,
                             int line) {
    return guarded(function, line, [&] { return newBinding(out, type, edge); });
}

int JobIF::_SHEAF_newColorPlane(sheaf_int_object_s **out, const char *name, const char *,
                                const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newColorPlane(out, name); });
}

int JobIF::_SHEAF_newContactInfo(sheaf_int_object_s **out, const char *, const wchar_t *function,
                                 int line) {
    return guarded(function, line, [&] { return newContactInfo(out); });
}

int JobIF::_SHEAF_newDocument(sheaf_int_object_s **out, const char *fileName, const char *,
                              const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newDocument(out, fileName); });
}

int JobIF::_SHEAF_newFolding(sheaf_int_object_s **out, const char *type, const char *,
                             const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newFolding(out, type); });
}

int JobIF::_SHEAF_newHoleMaking(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                                const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newHoleMaking(out, count, edge); });
}

int JobIF::_SHEAF_newInsertSheet(sheaf_int_object_s **out, sheaf_position_t position,
                                 sheaf_int_range_s **pages, sheaf_int_object_s *media, const char *,
                                 const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newInsertSheet(out, position, pages, media); });
}

int JobIF::_SHEAF_newJob(sheaf_int_object_s **out, sheaf_int_object_s *document, const char *,
                         const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newJob(out, document); });
}

int JobIF::_SHEAF_newMark(sheaf_int_object_s **out, const char *textFormat, int rotation,
                          double placementX, double placementY, const char *,
                          const wchar_t *function, int line) {
    return guarded(function, line,
                   [&] { return newMark(out, textFormat, rotation, placementX, placementY); });
}

int JobIF::_SHEAF_newMedia(sheaf_int_object_s **out, const char *name, const char *,
                           const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newMedia(out, name); });
}

int JobIF::_SHEAF_newPageCellInfo(sheaf_int_object_s **out, sheaf_int_range_s *cells, const char *,
                                  const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newPageCellInfo(out, cells); });
}

int JobIF::_SHEAF_newPageRange(sheaf_int_object_s **out, sheaf_int_range_s *pages,
                               sheaf_int_object_s *media, const char *, const wchar_t *function,
                               int line) {
    return guarded(function, line, [&] { return newPageRange(out, pages, media); });
}

int JobIF::_SHEAF_newProofPrint(sheaf_int_object_s **out, int copies, const char *,
                                const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newProofPrint(out, copies); });
}

int JobIF::_SHEAF_newRange(sheaf_int_range_s **out, long lower, long upper, const char *,
                           const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newRange(out, lower, upper); });
}

int JobIF::_SHEAF_newRegisterMark(sheaf_int_object_s **out, sheaf_register_mark_name_t name,
                                  const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newRegisterMark(out, name); });
}

int JobIF::_SHEAF_newScreening(sheaf_int_object_s **out, const char *family, double frequency,
                               const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newScreening(out, family, frequency); });
}

int JobIF::_SHEAF_newSeparatorSheet(sheaf_int_object_s **out, sheaf_separator_sheet_t type,
                                    sheaf_int_object_s *media, const char *,
                                    const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newSeparatorSheet(out, type, media); });
}

int JobIF::_SHEAF_newStitching(sheaf_int_object_s **out, int count, sheaf_reference_edge_t edge,
                               sheaf_stitch_type_t type, const char *, const wchar_t *function,
                               int line) {
    return guarded(function, line, [&] { return newStitching(out, count, edge, type); });
}

int JobIF::_SHEAF_newTrapping(sheaf_int_object_s **out, sheaf_trapping_t type, const char *,
                              const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newTrapping(out, type); });
}

int JobIF::_SHEAF_newTrimming(sheaf_int_object_s **out, sheaf_trimming_t type, const char *,
                              const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newTrimming(out, type); });
}

int JobIF::_SHEAF_newTrimBleedMark(sheaf_int_object_s **out, sheaf_trim_bleed_mark_name_t name,
                                   const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newTrimBleedMark(out, name); });
}

int JobIF::_SHEAF_newCurrentDateTime(sheaf_int_date_time_s **out, const char *,
                                     const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newCurrentDateTime(out); });
}

int JobIF::_SHEAF_newModified(sheaf_int_modified_s **out, sheaf_int_date_time_s *dateTime,
                              const char *modifiedBy, const char *, const wchar_t *function,
                              int line) {
    return guarded(function, line, [&] { return newModified(out, dateTime, modifiedBy); });
}

int JobIF::_SHEAF_setModifiedType(sheaf_int_modified_s *record, sheaf_modified_type_t type,
                                  const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setModifiedType(record, type); });
}

int JobIF::_SHEAF_setProjectID(sheaf_int_modified_s *record, const char *text, const char *,
                               const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setProjectID(record, text); });
}

int JobIF::_SHEAF_setProjectVersion(sheaf_int_modified_s *record, const char *text, const char *,
                                    const wchar_t *function, int line) {
    return guarded(function, line, [&] { return setProjectVersion(record, text); });
}

int JobIF::_SHEAF_newJobTicketInfoFromJob(sheaf_int_object_s **out, sheaf_int_object_s *job,
                                          const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newJobTicketInfoFromJob(out, job); });
}

int JobIF::_SHEAF_writeJobTicketString(sheaf_int_object_s *ticket, char **text, const char *,
                                       const wchar_t *function, int line) {
    return guarded(function, line, [&] { return writeJobTicketString(ticket, text); });
}

int JobIF::_SHEAF_newStartPage(sheaf_int_start_page_s **out, long page, sheaf_sheet_side_t side,
                               const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newStartPage(out, page, side); });
}

int JobIF::_SHEAF_newBannerSheet(sheaf_int_object_s **out, sheaf_banner_sheet_type_t type,
                                 const char *, const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newBannerSheet(out, type); });
}

int JobIF::_SHEAF_newRetain(sheaf_int_object_s **out, sheaf_retain_action_t action, const char *,
                            const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newRetain(out, action); });
}

int JobIF::_SHEAF_newDateTimeFromString(sheaf_int_date_time_s **out, const char *text, const char *,
                                        const wchar_t *function, int line) {
    return guarded(function, line, [&] { return newDateTimeFromString(out, text); });
}

} // namespace nimbic_engine
