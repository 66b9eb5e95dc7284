// Text conversions of the import road between narrow multibyte text (the
// process's current locale) and wide text, and the facade over libsheaf's
// reading functions.
#ifndef NIMBIC_OSDEPEND_IMPORT_H
#define NIMBIC_OSDEPEND_IMPORT_H

#include "nimbic_export.h"

#include <sheaf_defs.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

// Both convert up to the input's first NUL character. An empty input gives
// an empty output and true; a text the locale cannot convert empties the
// output and gives false; an allocation failure gives false and leaves the
// output as it was.
NIMBIC_API bool mbstr2wstr(const std::string &narrow, std::wstring &wide);
NIMBIC_API bool wstr2mbstr(const std::wstring &wide, std::string &narrow);
// Ticket text is UTF-8 and is kept byte for byte.
NIMBIC_API bool utf8str2mbstr(const std::string &utf8, std::string &narrow);
// Ticket text widened as UTF-8 whatever the process locale; a text that is
// not well-formed UTF-8 empties the output and gives false.
NIMBIC_API bool utf8str2wstr(const std::string &utf8, std::wstring &wide);

// The import road's one way to libsheaf's reading functions: every caller
// reaches them as OSDimport::funcs()->...
class NIMBIC_API OSDimport {
  public:
    // Creates the instance once; the path plays no part.
    static bool initialize(const std::string &path);
    static OSDimport *funcs() { return m_instance.get(); }
    static bool isInitialized() { return m_instance.get() != nullptr; }

    parser_result_s newJobTicketInfoFromString(sheaf_int_object_s **out, const char *text) const;
    void destroy(sheaf_int_object_s *obj) const;
    sheaf_int_attr_s *get(sheaf_int_object_s *obj, const char *name) const;
    sheaf_int_object_s *getJob(sheaf_int_object_s *ticket) const;
    sheaf_int_object_s **getDocuments(sheaf_int_object_s *job) const;
    void setControlCharacterDecoding(unsigned short flag) const;

    void getSetAttributes(sheaf_int_object_s *obj, sheaf_int_attr_s ***list) const;
    void freeSetAttributesList(sheaf_int_attr_s **list) const;
    void destroyAttribute(sheaf_int_attr_s *attr) const;
    const char *getValueType(const sheaf_int_attr_s *attr) const;
    const char *getName(const sheaf_int_attr_s *attr) const;
    int hasNextValue(sheaf_int_attr_s *attr) const;
    void *nextValue(sheaf_int_attr_s *attr) const;

    void destroyRange(sheaf_int_range_s *range) const;
    long getLower(const sheaf_int_range_s *range) const;
    long getUpper(const sheaf_int_range_s *range) const;

    void destroyRGB(sheaf_RGB_s *rgb) const;
    int getRed(const sheaf_RGB_s *rgb) const;
    int getGreen(const sheaf_RGB_s *rgb) const;
    int getBlue(const sheaf_RGB_s *rgb) const;

    void destroyStartPage(sheaf_int_start_page_s *sp) const;
    long getPage(const sheaf_int_start_page_s *sp) const;
    int getSheetSide(const sheaf_int_start_page_s *sp) const;
    int getDescription(const sheaf_int_start_page_s *sp) const;

    void destroyDateTime(sheaf_int_date_time_s *dt) const;
    int getDay(const sheaf_int_date_time_s *dt) const;
    int getMonth(const sheaf_int_date_time_s *dt) const;
    int getYear(const sheaf_int_date_time_s *dt) const;
    int getHour(const sheaf_int_date_time_s *dt) const;
    int getMinute(const sheaf_int_date_time_s *dt) const;
    int getSecond(const sheaf_int_date_time_s *dt) const;
    int getOffset(const sheaf_int_date_time_s *dt) const;
    int getOffsetMinute(const sheaf_int_date_time_s *dt) const;
    char *toStringDateTime(char *buffer, const sheaf_int_date_time_s *dt) const;

    void destroyTimePeriod(sheaf_time_period_s *tp) const;
    int getDays(const sheaf_time_period_s *tp) const;
    int getHours(const sheaf_time_period_s *tp) const;
    int getMinutes(const sheaf_time_period_s *tp) const;
    int getSeconds(const sheaf_time_period_s *tp) const;
    int getMonths(const sheaf_time_period_s *tp) const;
    int getYears(const sheaf_time_period_s *tp) const;

    void destroyModified(sheaf_int_modified_s *m) const;
    sheaf_int_attr_s *getModifiedAttribute(const sheaf_int_modified_s *m) const;
    sheaf_int_date_time_s *getDateTime(const sheaf_int_modified_s *m) const;
    const char *getModifiedBy(const sheaf_int_modified_s *m) const;
    const char *getProjectID(const sheaf_int_modified_s *m) const;
    const char *getProjectVersion(const sheaf_int_modified_s *m) const;
    int getModifiedType(const sheaf_int_modified_s *m) const;

  private:
    static boost::shared_ptr<OSDimport> m_instance;
};

} // namespace nimbic_engine

#endif // NIMBIC_OSDEPEND_IMPORT_H
