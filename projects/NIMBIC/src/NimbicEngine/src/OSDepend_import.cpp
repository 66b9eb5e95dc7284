/*
 * Converts text between UTF-8, the narrow encoding and wide strings, and puts the sheaf C library
 * behind the methods of one shared object. The converters report failure through their bool
 * result, and three of them turn a failed allocation into false. The OSDimport forwarders pass
 * their arguments unchanged to the global function of the same name, adding no checks, copies or
 * ownership of their own. initialize creates the object held in m_instance, so it has to run
 * before that pointer is used.
 */
#include "OSDepend_import.h"

#include "TextConversion.h"

#include <sheaf.h>

#include <platform/text_encoding.h>

#include <new>
#include <optional>

namespace nimbic_engine {

// False covers both a refusal by narrowToWide and a failed allocation, so the result does not tell
// them apart. Exceptions other than bad_alloc pass through to the caller.
bool mbstr2wstr(const std::string &narrow, std::wstring &wide) {
    try {
        return text_conversion::narrowToWide(narrow, wide);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

bool wstr2mbstr(const std::wstring &wide, std::string &narrow) {
    try {
        return text_conversion::wideToNarrow(wide, narrow);
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// Narrow strings are taken to be UTF-8 already, so the bytes are copied as they stand. Nothing is
// validated: malformed input comes through unchanged and still gives true.
bool utf8str2mbstr(const std::string &utf8, std::string &narrow) {
    narrow = utf8;
    return true;
}

// Malformed input empties wide, whereas a failed allocation leaves it as it was, because wide is
// touched only after decoding has finished.
bool utf8str2wstr(const std::string &utf8, std::wstring &wide) {
    try {
        std::optional<std::wstring> decoded = platform::wideFromUtf8(utf8);
        if (!decoded) {
            wide.clear();
            return false;
        }
        // Swapping takes over the decoded buffer without a second allocation.
        wide.swap(*decoded);
        return true;
    } catch (const std::bad_alloc &) {
        return false;
    }
}

// Stays empty until initialize has run.
boost::shared_ptr<OSDimport> OSDimport::m_instance;

// The path is ignored, and a repeated call keeps the existing instance, so pointers already taken
// to it remain valid.
bool OSDimport::initialize(const std::string & /*path*/) {
    if (!m_instance) m_instance.reset(new OSDimport());
    return isInitialized();
}

// The leading :: is needed here and in the forwarders below: inside the class the plain name finds
// the member itself, which would then call itself without end.
parser_result_s OSDimport::newJobTicketInfoFromString(sheaf_int_object_s **out, const char *text) const {
    return ::newJobTicketInfoFromString(out, text);
}

void OSDimport::destroy(sheaf_int_object_s *obj) const {
    ::destroy(obj);
}

sheaf_int_attr_s *OSDimport::get(sheaf_int_object_s *obj, const char *name) const {
    return ::get(obj, name);
}

sheaf_int_object_s *OSDimport::getJob(sheaf_int_object_s *ticket) const {
    return ::getJob(ticket);
}

sheaf_int_object_s **OSDimport::getDocuments(sheaf_int_object_s *job) const {
    return ::getDocuments(job);
}

void OSDimport::setControlCharacterDecoding(unsigned short flag) const {
    ::setControlCharacterDecoding(flag);
}

// The list comes back through the pointer argument; freeSetAttributesList takes a list of that
// same type.
void OSDimport::getSetAttributes(sheaf_int_object_s *obj, sheaf_int_attr_s ***list) const {
    ::getSetAttributes(obj, list);
}

void OSDimport::freeSetAttributesList(sheaf_int_attr_s **list) const {
    ::freeSetAttributesList(list);
}

void OSDimport::destroyAttribute(sheaf_int_attr_s *attr) const {
    ::destroyAttribute(attr);
}

const char *OSDimport::getValueType(const sheaf_int_attr_s *attr) const {
    return ::getValueType(attr);
}

const char *OSDimport::getName(const sheaf_int_attr_s *attr) const {
    return ::getName(attr);
}

int OSDimport::hasNextValue(sheaf_int_attr_s *attr) const {
    return ::hasNextValue(attr);
}

// The value comes back as an untyped pointer, so the caller must know its real type before casting
// it.
void *OSDimport::nextValue(sheaf_int_attr_s *attr) const {
    return ::nextValue(attr);
}

void OSDimport::destroyRange(sheaf_int_range_s *range) const {
    ::destroyRange(range);
}

long OSDimport::getLower(const sheaf_int_range_s *range) const {
    return ::getLower(range);
}

long OSDimport::getUpper(const sheaf_int_range_s *range) const {
    return ::getUpper(range);
}

void OSDimport::destroyRGB(sheaf_RGB_s *rgb) const {
    ::destroyRGB(rgb);
}

int OSDimport::getRed(const sheaf_RGB_s *rgb) const {
    return ::getRed(rgb);
}

int OSDimport::getGreen(const sheaf_RGB_s *rgb) const {
    return ::getGreen(rgb);
}

int OSDimport::getBlue(const sheaf_RGB_s *rgb) const {
    return ::getBlue(rgb);
}

void OSDimport::destroyStartPage(sheaf_int_start_page_s *sp) const {
    ::destroyStartPage(sp);
}

long OSDimport::getPage(const sheaf_int_start_page_s *sp) const {
    return ::getPage(sp);
}

int OSDimport::getSheetSide(const sheaf_int_start_page_s *sp) const {
    return ::getSheetSide(sp);
}

int OSDimport::getDescription(const sheaf_int_start_page_s *sp) const {
    return ::getDescription(sp);
}

void OSDimport::destroyDateTime(sheaf_int_date_time_s *dt) const {
    ::destroyDateTime(dt);
}

int OSDimport::getDay(const sheaf_int_date_time_s *dt) const {
    return ::getDay(dt);
}

int OSDimport::getMonth(const sheaf_int_date_time_s *dt) const {
    return ::getMonth(dt);
}

int OSDimport::getYear(const sheaf_int_date_time_s *dt) const {
    return ::getYear(dt);
}

int OSDimport::getHour(const sheaf_int_date_time_s *dt) const {
    return ::getHour(dt);
}

int OSDimport::getMinute(const sheaf_int_date_time_s *dt) const {
    return ::getMinute(dt);
}

int OSDimport::getSecond(const sheaf_int_date_time_s *dt) const {
    return ::getSecond(dt);
}

int OSDimport::getOffset(const sheaf_int_date_time_s *dt) const {
    return ::getOffset(dt);
}

int OSDimport::getOffsetMinute(const sheaf_int_date_time_s *dt) const {
    return ::getOffsetMinute(dt);
}

// No length goes along with the buffer, so providing enough room is up to the caller.
char *OSDimport::toStringDateTime(char *buffer, const sheaf_int_date_time_s *dt) const {
    return ::toStringDateTime(buffer, dt);
}

void OSDimport::destroyTimePeriod(sheaf_time_period_s *tp) const {
    ::destroyTimePeriod(tp);
}

// The plural getters from here to getYears read a time period, while the singular ones above read
// a date and time.
int OSDimport::getDays(const sheaf_time_period_s *tp) const {
    return ::getDays(tp);
}

int OSDimport::getHours(const sheaf_time_period_s *tp) const {
    return ::getHours(tp);
}

int OSDimport::getMinutes(const sheaf_time_period_s *tp) const {
    return ::getMinutes(tp);
}

int OSDimport::getSeconds(const sheaf_time_period_s *tp) const {
    return ::getSeconds(tp);
}

int OSDimport::getMonths(const sheaf_time_period_s *tp) const {
    return ::getMonths(tp);
}

int OSDimport::getYears(const sheaf_time_period_s *tp) const {
    return ::getYears(tp);
}

void OSDimport::destroyModified(sheaf_int_modified_s *m) const {
    ::destroyModified(m);
}

sheaf_int_attr_s *OSDimport::getModifiedAttribute(const sheaf_int_modified_s *m) const {
    return ::getModifiedAttribute(m);
}

// The pointer is passed on as the library returns it, not copied here.
sheaf_int_date_time_s *OSDimport::getDateTime(const sheaf_int_modified_s *m) const {
    return ::getDateTime(m);
}

const char *OSDimport::getModifiedBy(const sheaf_int_modified_s *m) const {
    return ::getModifiedBy(m);
}

const char *OSDimport::getProjectID(const sheaf_int_modified_s *m) const {
    return ::getProjectID(m);
}

const char *OSDimport::getProjectVersion(const sheaf_int_modified_s *m) const {
    return ::getProjectVersion(m);
}

int OSDimport::getModifiedType(const sheaf_int_modified_s *m) const {
    return ::getModifiedType(m);
}

} // namespace nimbic_engine
