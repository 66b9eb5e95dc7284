// Fixtures of the job-ticket export tests: a client item source over a map,
// one run's frame (status and JobIF), the error records a step writes, and
// readers of what libsheaf holds.
#ifndef NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H
#define NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H

#include "ErrorLogger.h"
#include "Job.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "JobTicketInfoIF.h"
#include "MagnificationMap.h"

#include <sheaf.h>

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace nimbic_test {

typedef std::map<std::wstring, std::wstring> Items;

// A client item source over a map; counts the reads it answers.
class MapSource : public nimbic_engine::JobTicketInfoIF {
  public:
    // Inside the initialiser the parameter hides the member of the same name, so the move empties
    // the parameter and fills the member.
    explicit MapSource(Items items = Items()) : items(std::move(items)) {}
    virtual ~MapSource() = default;

    std::wstring getDriverName() override { return driverName; }
    std::wstring getSourceName() override { return sourceName; }
    std::wstring getDriverVersion() override { return driverVersion; }
    std::wstring getLogDirectory() override { return L""; }
    std::wstring getMeasurementUnit() override { return unit; }
    // Returns 0 for a known item and 1 for a missing one, whose buffer is left untouched. The
    // count goes up before the lookup, so a missing item is counted as a read too.
    int getItemValue(const wchar_t *item, wchar_t *buffer, const char *, const wchar_t *,
                     int) override {
        ++reads;
        // The copy below always writes ITEM_BUFFER_SIZE characters, padding a short answer with
        // nulls, so the buffer needs that much room even for "off". An answer of that length or
        // more is cut and gets no terminator.
        const auto found = items.find(item);
        if (found == items.end()) return 1;
        // Writes the whole answer: the caller's buffer is big enough only
        // for answers of the item size.
        std::wcsncpy(buffer, found->second.c_str(), nimbic_engine::JobIF::ITEM_BUFFER_SIZE);
        return 0;
    }
    // Initial values come from their own map with the same return codes and the same copying rule.
    // These reads are not counted, so a test that compares reads sees only the current-value
    // lookups.
    int getItemIniValue(const wchar_t *item, wchar_t *buffer, const char *file,
                        const wchar_t *function, int line) override {
        const auto found = iniItems.find(item);
        if (found == iniItems.end()) return 1;
        (void)file, (void)function, (void)line;
        std::wcsncpy(buffer, found->second.c_str(), nimbic_engine::JobIF::ITEM_BUFFER_SIZE);
        return 0;
    }

    // The maps and texts are public so that a test can change them after the source has been
    // handed to a JobIF; the next read sees the change.
    Items items;
    // Starts empty, so an initial value is missing until a test adds it, even when items has the
    // same name.
    Items iniItems;
    std::wstring driverName = L"drv";
    std::wstring sourceName = L"";
    std::wstring driverVersion = L"1.0.0";
    std::wstring unit = L"mm";
    int reads = 0;
};

// Items with known values for the steps that record an unknown one, by
// their dialog (PSD) names for a settings store and their NIMBIC names for
// a client source. A run logs its first record only, so a test of one
// record starts from these.
inline const Items &quietPsdItems() {
    // Built on the first call and shared after that, so callers get a reference and must copy it
    // before changing anything.
    static const Items items = {
        {L"sampleprint", L"off"},
        {L"bannerpageprint", L"off"},
        {L"userauthentication", L"off"},
        {L"cropmarks", L"off"},
        {L"cropmarks_style", L"roman"},
        {L"cropmarks_center", L"off"},
        {L"cropmarks_center_style", L"withcircle"},
    };
    return items;
}

// Two names differ from the dialog's list: sample_set_print stands for sampleprint and
// use_authentication for userauthentication. The values are the same, so a change to one list
// usually belongs in the other too.
inline const Items &quietNimbicItems() {
    static const Items items = {
        {L"sample_set_print", L"off"},
        {L"bannerpageprint", L"off"},
        {L"use_authentication", L"off"},
        {L"cropmarks", L"off"},
        {L"cropmarks_style", L"roman"},
        {L"cropmarks_center", L"off"},
        {L"cropmarks_center_style", L"withcircle"},
    };
    return items;
}

// items over the quiet ones.
inline Items quietly(Items items) {
    // insert skips a name that is already there, so the caller's value wins. Given only cropmarks
    // as "on", the result keeps "on" and gains the other six quiet items.
    items.insert(quietNimbicItems().begin(), quietNimbicItems().end());
    return items;
}

// A ticket's text without its time stamps, which differ from run to run.
inline std::string timeless(const std::string &text) {
    // The pattern stops at the first closing quote, so each stamp is emptied by itself and the
    // text between two stamps stays. The expression is static because compiling it is slow
    // compared with using it.
    static const std::regex stamp("TimeStamp=\"[^\"]*\"");
    return std::regex_replace(text, stamp, "TimeStamp=\"\"");
}

// One run's frame over a client source, the logger re-armed.
struct Frame {
    // Members are initialised in the order they are declared, so source and status must stay above
    // jobIF, which is built from both. jobIF reads the source through its address, so the source
    // has to stay in place for as long as jobIF is used.
    explicit Frame(Items items = Items())
        : source(std::move(items)), status(boost::make_shared<nimbic_engine::JobStatus>()),
          jobIF(boost::make_shared<nimbic_engine::JobIF>(&source, nullptr, status)) {
        // Re-arming lets this run write its first record even if an earlier test in the same
        // process has already logged one. The name and version are those a default MapSource
        // reports.
        _errlogger.initEventSource(L"drv", L"1.0.0", L"", L"", 2);
    }
    MapSource source;
    boost::shared_ptr<nimbic_engine::JobStatus> status;
    boost::shared_ptr<nimbic_engine::JobIF> jobIF;
};

// The records a piece of work writes to the standard error stream.
template <typename Work> std::string records(Work work) {
    // googletest allows one capture of this stream at a time, so work must not call records
    // itself. Failed expectations inside work are printed to standard output and do not end up in
    // the returned text.
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

// The search goes on behind each match, so overlapping matches are not counted: "aa" is found
// twice in "aaaa". The searched text must not be empty, because the search moves on by its length.
inline int countOf(const std::string &text, const std::string &what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The dialog's magnification list, which a store needs before it takes
// items; the first list of a process stays.
inline void magnificationList() {
    // The returned instance is not needed here; the call is made only so that the list exists
    // before a test fills a store.
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;booklet_creepoffset_mm:1;");
}

// A job whose settings all have known values, so that an export of it
// writes no value record: dialog items for a store, NIMBIC items for a
// client (paper by hand, standard finishing without any, plain output).
const std::pair<const wchar_t *, const wchar_t *> kDialogJob[] = {
    {L"standardpages_paperselectiontype", L"manual"},
    {L"standardpages_inputtray", L"tray1"},
    {L"standardpages_mediatype", L"plain"},
    {L"printsize", L"a4"},
    {L"standardpages_mediaweight_type", L"printersetting"},
    {L"finishingtype", L"standard"},
    {L"trimming", L"off"},
    {L"joboffset", L"off"},
    {L"outputtray", L"finisheruppertray"},
    {L"collate", L"on"},
    {L"reverseorder", L"off"},
    {L"faceup", L"off"},
    {L"adjustimgpos_measurement_unit", L"mm"},
    {L"applyfinishingper", L"job"},
    {L"staple", L"off"},
    {L"punch", L"off"},
    {L"fold", L"off"},
    {L"advancedcolor_blackprocessing", L"printersetting"},
    {L"blackoverprint", L"printersetting"},
    {L"maxcolorplanedensity", L"off"},
    {L"fusersetting", L"standard"},
    {L"padvancedcolor_cmyk_inputprofile", L"printersetting"},
    {L"printcolorbar", L"off"},
    {L"padvancedcolor_gray_inputprofile", L"printersetting"},
    {L"jobtype", L"normalprint"},
    {L"advancedcolor_usesubstitutecolor", L"off"},
    {L"useapplicationcopies", L"off"},
    {L"copies_enhanced", L"1"},
    {L"printpagerange_type", L"printall"},
    {L"grayreproduction_samesettingforallobject", L"on"},
    {L"text_grayreproduction", L"cmyk"},
    {L"padvancedcolor_rgb_inputprofile", L"printersetting"},
    {L"advancedcolor_renderintent", L"perceptual"},
    {L"advancedcolor_spotcolormatching", L"printersetting"},
    {L"totalamountcontrolratio_sameforallobject", L"on"},
    {L"totalamountcontrolratio_text", L"off"},
    {L"pwmk_print", L"printerdefault"},
    {L"padvancedcolor_outputprofile", L"printersetting"},
    {L"useedgeenhancement", L"off"},
    {L"usethinlineenhancement", L"off"},
    {L"padvancedcolor_referenceprofile", L"printersetting"},
    {L"color_setting", L"color"},
    {L"layouttype", L"standard"},
    {L"layout", L"1pagepersheet"},
    {L"duplex", L"off"},
    {L"singleside_opendirection", L"front_longedge"},
    {L"printingframe", L"cell"},
    {L"customcellsize_measurement_unit", L"mm"},
    {L"orientation", L"portrait"},
    {L"insertjobseparationsheet", L"off"},
    {L"insertseparationsheet", L"off"},
    {L"sampleprint", L"off"},
    {L"bannerpageprint", L"off"},
    {L"userauthentication", L"off"},
    {L"cropmarks", L"off"},
    {L"cropmarks_style", L"roman"},
    {L"cropmarks_center", L"off"},
    {L"cropmarks_center_style", L"withcircle"},
    {L"reduceenlarge", L"fittoprintsize"},
    {L"shiftimage", L"off"},
    {L"rotated", L"off"},
    {L"usecustomcellsize", L"off"},
    {L"cropmarks_measurement_unit", L"mm"},
};
// The same plain job under the client's names, where values can differ as well: trimming "off" is
// trimmer "disable" here, and layout "1pagepersheet" is n_up "1up". It is a map, so exportOf can
// replace a single setting by its name.
const Items kJob = {{L"inputtray_type", L"manual"},
                    {L"standardpages_inputtray", L"tray1"},
                    {L"standardpages_mediatype", L"plain"},
                    {L"printsize", L"a4"},
                    {L"paper_weight_printer_setting", L"printer_setting"},
                    {L"finishingtype", L"standard"},
                    {L"trimmer", L"disable"},
                    {L"offset_set", L"off"},
                    {L"outputtray", L"finisheruppertray"},
                    {L"supportcollate", L"on"},
                    {L"reverse_order", L"off"},
                    {L"stacking", L"off"},
                    {L"margin_measurementunit", L"mm"},
                    {L"applyfinishingper", L"job"},
                    {L"staple", L"off"},
                    {L"punch", L"off"},
                    {L"fold", L"off"},
                    {L"bk_color", L"printer_setting"},
                    {L"bk_overprint", L"printer_setting"},
                    {L"max_colorplane_density", L"off"},
                    {L"fuser_setting", L"standard"},
                    {L"padc_cmykprofile_all", L"printer_setting"},
                    {L"ctrl_bar", L"off"},
                    {L"padc_grayprofile_all", L"printer_setting"},
                    {L"job_input_mode", L"print"},
                    {L"padc_use_substitute_color", L"off"},
                    {L"copies_type", L"off"},
                    {L"numcopies", L"1"},
                    {L"page_range_set", L"printall"},
                    {L"padc_grayreproduction_samesettingforallobject", L"on"},
                    {L"padc_grayreproduction_text", L"off"},
                    {L"padc_rgbprofile_all", L"printer_setting"},
                    {L"padc_basic_renderingintent", L"perceptual"},
                    {L"spot_color_match", L"printer_setting"},
                    {L"padc_tonersaving_sameallobject", L"on"},
                    {L"toner_limit_text", L"none"},
                    {L"pwmk_print", L"printerdefault"},
                    {L"padc_printerprofile_all", L"printer_setting"},
                    {L"edgeenhancement", L"off"},
                    {L"thinlineenhancement", L"off"},
                    {L"referenceprofile", L"printer_setting"},
                    {L"color_setting", L"color"},
                    {L"orientation", L"portrait"},
                    {L"layouttype", L"standard"},
                    {L"n_up", L"1up"},
                    {L"duplex", L"off"},
                    {L"oneside", L"front_longedge"},
                    {L"fitbox", L"cell"},
                    {L"layout_cellsize_measurement_unit", L"mm"},
                    {L"_separation_separation_perjob", L"off"},
                    {L"_separation_separation_percopy", L"off"},
                    {L"sample_set_print", L"off"},
                    {L"bannerpageprint", L"off"},
                    {L"use_authentication", L"off"},
                    {L"cropmarks", L"off"},
                    {L"cropmarks_style", L"roman"},
                    {L"cropmarks_center", L"off"},
                    {L"cropmarks_center_style", L"withcircle"},
                    {L"reduce_enlarge", L"fittoprintsize"},
                    {L"centering", L"off"},
                    {L"rotation", L"degree_0"},
                    {L"layout_cellsize", L"off"},
                    {L"cropmark_measurement_unit", L"mm"}};

// A libsheaf object freed at the end of the scope.
class Object {
  public:
    // Takes ownership, so the pointer must not be destroyed elsewhere. Null is accepted, either
    // for a failed creation or for an object to be filled in later through get.
    explicit Object(sheaf_int_object_s *object) : object_(object) {}
    ~Object() {
        if (object_ != nullptr) destroy(object_);
    }
    // A copy would hold the same pointer and destroy the object a second time.
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    // Returns the pointer by reference so that its address can serve as an out parameter, as in
    // newMedia(&media.get(), "Plain"). Do this only while it is null, because an object already
    // held would be overwritten without being destroyed.
    sheaf_int_object_s *&get() { return object_; }

  private:
    sheaf_int_object_s *object_;
};

// A job is created inside a document, so the document comes first. If the job cannot be made, the
// document is destroyed here, since the caller gets only null and could not reach it.
inline sheaf_int_object_s *makeJob() {
    sheaf_int_object_s *document = nullptr, *job = nullptr;
    if (newDocument(&document, "doc") != SHEAF_OK) return nullptr;
    if (newJob(&job, document) != SHEAF_OK) {
        destroy(document);
        return nullptr;
    }
    return job;
}

// Reads the first value only, and gives none when the attribute is missing or has no value. T must
// be the type the attribute really stores, because the cast from void is not checked.
template <typename T> boost::optional<T> first(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    boost::optional<T> value;
    // The value is copied before the attribute is destroyed, so the result does not point into it.
    if (attr != nullptr && hasNextValue(attr)) value = *static_cast<T *>(nextValue(attr));
    destroyAttribute(attr);
    return value;
}

inline boost::optional<int> intOf(sheaf_int_object_s *object, const char *name) {
    return first<int>(object, name);
}

inline boost::optional<double> doubleOf(sheaf_int_object_s *object, const char *name) {
    return first<double>(object, name);
}

// Text cannot go through first: nextValue gives the characters themselves, not a pointer to a
// value to be copied. A stored empty text comes back as an empty string, while a missing attribute
// or a null text gives none.
inline boost::optional<std::string> textOf(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    boost::optional<std::string> value;
    if (attr != nullptr && hasNextValue(attr)) {
        const char *text = static_cast<const char *>(nextValue(attr));
        if (text != nullptr) value = std::string(text);
    }
    destroyAttribute(attr);
    return value;
}

typedef std::map<std::string, std::string> Attributes;

// Every attribute the object holds, its first value as text (an object's
// as the empty text).
inline Attributes attributesOf(sheaf_int_object_s *object) {
    Attributes result;
    sheaf_int_attr_s **set = nullptr;
    getSetAttributes(object, &set);
    // The list ends with a null entry and may itself be null, when the loop does not run and the
    // result stays empty.
    for (sheaf_int_attr_s **a = set; a != nullptr && *a != nullptr; ++a) {
        // Held as a std::string so that the comparisons below look at the characters; comparing
        // plain pointers would depend on where the texts are stored.
        const std::string type = getValueType(*a);
        // An attribute without a value is left out of the map, so it looks the same as one the
        // object does not have.
        if (!hasNextValue(*a)) continue;
        void *value = nextValue(*a);
        // Stays empty for types that are not integer, double or string. Doubles are printed with
        // six significant digits and no trailing zeros, so 2.0 reads "2" and 3000000.0 reads
        // "3e+06"; expected texts must be written that way.
        char text[64] = "";
        if (type == VT_INTEGER)
            std::snprintf(text, sizeof text, "%d", *static_cast<int *>(value));
        else if (type == VT_DOUBLE)
            std::snprintf(text, sizeof text, "%g", *static_cast<double *>(value));
        // Strings are taken straight from the value and so are not limited to the 64 characters of
        // the buffer. The map holds copies, which lets the list be freed afterwards.
        result[getName(*a)] = type == VT_STRING ? static_cast<const char *>(value) : text;
    }
    freeSetAttributesList(set);
    return result;
}

// The object an object attribute holds, or none.
inline sheaf_int_object_s *objectOf(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    sheaf_int_object_s *child = nullptr;
    if (attr != nullptr && hasNextValue(attr))
        child = static_cast<sheaf_int_object_s *>(nextValue(attr));
    destroyAttribute(attr);
    return child;
}

// A whole export of a client's items (kJob, then more): the job read back
// from the ticket, its objects, and the run's records.
struct Exported {
    // The last four hold the attributes of objects inside the job. A map is empty when the job has
    // no such object.
    Attributes job, binding, trimming, stitching, retain;
    std::vector<std::pair<long, long>> processPages; // lower, upper
    std::vector<std::pair<long, int>> startPages;    // page, sheet side
    std::string log;
};

inline Exported exportOf(const Items &more) {
    Items items = kJob;
    // Assignment replaces an existing entry, unlike the insert in quietly, so the test's items win
    // over kJob. Passing numcopies as "3" changes the "1" and leaves the other settings alone.
    for (const auto &item : more)
        items[item.first] = item.second;
    MapSource source(items);
    nimbic_engine::Job job;
    char *text = nullptr;
    Exported e;
    // The expectation on the return code sits inside the captured work, so a failed export is
    // reported and its records are still kept in the log.
    e.log =
        records([&] { EXPECT_EQ(job.createJobTicket(text, &source, nullptr, nullptr, true), 0); });
    // Without a ticket there is nothing to read back; the caller gets the log with empty maps and
    // lists.
    if (text == nullptr) return e;
    sheaf_int_object_s *ticket = nullptr;
    EXPECT_EQ(newJobTicketInfoFromString(&ticket, text).code, SHEAF_OK);
    // The text is released as soon as it has been parsed and before the check below, so it is
    // freed whether or not the parsing gave a ticket.
    job.deleteJobTicket(text);
    if (ticket == nullptr) return e;
    // The job belongs to the ticket and is not destroyed separately. Everything read through it
    // must be copied into e before the ticket is destroyed at the end.
    sheaf_int_object_s *read = getJob(ticket);
    e.job = attributesOf(read);
    // A missing object becomes an empty map, so a test can look up a name with value and get "-"
    // without first checking that the object is there.
    auto of = [&](const char *name) {
        sheaf_int_object_s *object = objectOf(read, name);
        return object != nullptr ? attributesOf(object) : Attributes();
    };
    e.binding = of("job-binding");
    e.trimming = of("job-trimming");
    e.stitching = of("job-stitching");
    e.retain = of("job-retain");
    sheaf_int_attr_s *pages = get(read, "job-process-pages");
    // attributesOf keeps only the first value of an attribute, so page ranges, of which there can
    // be several, are walked here in the order they are stored.
    while (pages != nullptr && hasNextValue(pages)) {
        const auto *range = static_cast<sheaf_int_range_s *>(nextValue(pages));
        e.processPages.emplace_back(getLower(range), getUpper(range));
    }
    destroyAttribute(pages);
    sheaf_int_attr_s *starts = get(read, "job-start-pages");
    while (starts != nullptr && hasNextValue(starts)) {
        // Each start page is kept as a pair of its page number and sheet side, again in stored
        // order.
        const auto *start = static_cast<sheaf_int_start_page_s *>(nextValue(starts));
        e.startPages.emplace_back(getPage(start), getSheetSide(start));
    }
    destroyAttribute(starts);
    destroy(ticket);
    return e;
}

// An attribute's value, or "-" when the job does not have it.
inline std::string value(const Attributes &attributes, const std::string &name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? "-" : found->second;
}

} // namespace nimbic_test

#endif // NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H
