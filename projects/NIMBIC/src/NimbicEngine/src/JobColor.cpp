// The job's colour, quality and job settings.
#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "Job.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "PageCell.h"
#include "PageNumberDecomposer.h"
#include "PageRange.h"
#include "PageRangeUtl.h"
#include "ReferenceItem.h"

#include <functional>
#include <memory>

namespace nimbic_engine {

namespace {

// Ties a setting item to the ticket attribute it is written to. The rendering intents further down
// use the same shape.
struct Profiles {
    const wchar_t *item;
    const char *attribute;
};

const Profiles kCmykProfiles[] = {
    {L"cmyk_prof_text", "job-color-profile-input-cmyk-text"},
    {L"cmyk_prof_lineart", "job-color-profile-input-cmyk-line-art"},
    {L"cmyk_prof_smoothshade", "job-color-profile-input-cmyk-smooth-shades"},
    {L"cmyk_prof_image", "job-color-profile-input-cmyk-image"}};
const Profiles kGrayProfiles[] = {
    {L"gray_prof_text", "job-color-profile-input-gray-text"},
    {L"gray_prof_lineart", "job-color-profile-input-gray-line-art"},
    {L"gray_prof_smoothshade", "job-color-profile-input-gray-smooth-shades"},
    {L"gray_prof_image", "job-color-profile-input-gray-image"}};
const Profiles kRgbProfiles[] = {
    {L"rgb_prof_text", "job-color-profile-input-rgb-text"},
    {L"rgb_prof_lineart", "job-color-profile-input-rgb-line-art"},
    {L"rgb_prof_smoothshade", "job-color-profile-input-rgb-smooth-shades"},
    {L"rgb_prof_image", "job-color-profile-input-rgb-image"}};
const Profiles kOutputProfiles[] = {
    {L"output_prof_text_front", "job-color-profile-output-text-front"},
    {L"output_prof_text_back", "job-color-profile-output-text-back"},
    {L"output_prof_img_front", "job-color-profile-output-image-front"},
    {L"output_prof_img_back", "job-color-profile-output-image-back"},
    {L"output_prof_lineart_front", "job-color-profile-output-line-art-front"},
    {L"output_prof_lineart_back", "job-color-profile-output-line-art-back"},
    {L"output_prof_smoothshades_front", "job-color-profile-output-smooth-shades-front"},
    {L"output_prof_smoothshades_back", "job-color-profile-output-smooth-shades-back"}};

// One item drives two attributes here, which setPrintGrayUsingBlackOnlyAttribute keeps from both
// being 1.
struct Pair {
    const wchar_t *item;
    const char *preserve, *convert;
};

const Pair kGrayPerObject[] = {{L"padc_grayreproduction_text", "job-preserve-k-black-text",
                                "job-convert-rgb-gray-to-black-text"},
                               {L"padc_grayreproduction_img", "job-preserve-k-black-image",
                                "job-convert-rgb-gray-to-black-image"},
                               {L"padc_grayreproduction_lineart", "job-preserve-k-black-line-art",
                                "job-convert-rgb-gray-to-black-line-art"},
                               {L"padc_grayreproduction_smoothshades",
                                "job-preserve-k-black-smooth-shades",
                                "job-convert-rgb-gray-to-black-smooth-shades"}};

// Maps the text of a setting to the number written in the ticket.
struct Code {
    const wchar_t *value;
    int code;
};

// The numbers do not follow the row order, so a row has to be found by its text and not by its
// position.
const Code kRenderingIntents[] = {{L"perceptual", 2},
                                  {L"saturation", 4},
                                  {L"relative_colorimetric", 3},
                                  {L"absolute_colorimetric", 1}};
// The 11 of "premium" is also what setTonerReduction writes for a text not listed here.
const Code kTonerLimits[] = {{L"none", 0}, {L"good", 1}, {L"better", 6}, {L"premium", 11}};
// "printer_setting" has no row; setBlackColor lets it pass without writing a method or logging an
// error.
const Code kBlackMethods[] = {{L"normal", 1}, {L"k_black", 2}, {L"rich_black", 3}};

// Compares whole texts, case included, and returns null for an unknown one. The caller decides
// what that means: some log and skip, others log and write a default.
const Code *find(const Code *begin, const Code *end, const std::wstring &value) {
    for (const Code *c = begin; c != end; ++c)
        if (value == c->value) return c;
    return nullptr;
}

// Takes the row count from the array type, so a table can grow without a change here.
template <std::size_t N> const Code *find(const Code (&table)[N], const std::wstring &value) {
    return find(table, table + N, value);
}

// One row holds all that setJobInputMode writes for a mode: two job attributes and the two values
// of the retain object.
struct InputMode {
    const wchar_t *value;
    int hold, holdAction, retainAction, retainPriority;
};

// "hold_forever", for example, writes hold 1 and hold action 1, with a retain object of action 2
// and priority 0.
const InputMode kInputModes[] = {{L"print", 0, 6, 0, -1},
                                 {L"hold", 1, 1, 0, -1},
                                 {L"hold_forever", 1, 1, 2, 0},
                                 {L"print_and_hold_forever", 0, 6, 2, 0},
                                 {L"rip_and_hold", 0, 5, 0, -1}};

const sheaf_sheet_side_t kFront = 2;

// Value records made for a list attribute, released on every way out unless
// the job took them.
class Records {
  public:
    // The values are held as void pointers, so the matching release function has to come with
    // them.
    explicit Records(void (*release)(void *)) : release_(release) {}
    ~Records() {
        for (void *value : values)
            release_(value);
    }
    // Two copies would both release the same records.
    Records(const Records &) = delete;
    Records &operator=(const Records &) = delete;
    // Open to the callers, which add records directly; setJobList empties it once the job has
    // taken them.
    std::vector<void *> values;

  private:
    void (*release_)(void *);
};

// Gives the typed destroy call the signature Records expects. The cast is right only for a list
// filled with ranges.
void releaseRange(void *range) {
    destroyRange(static_cast<sheaf_int_range_s *>(range));
}

// The counterpart for lists filled with start pages.
void releaseStartPage(void *page) {
    destroyStartPage(static_cast<sheaf_int_start_page_s *>(page));
}

// Room for one more value before it is made, since a value made must be held
// or it is lost. The room doubles, so a long list is copied only a few times.
void roomForOneMore(std::vector<void *> &values) {
    // Starting from empty, the room asked for grows 1, 3, 7, 15. The push_back that follows then
    // needs no allocation, so it cannot throw and lose the new record.
    if (values.size() == values.capacity()) values.reserve(2 * values.size() + 1);
}

} // namespace

// On success the job owns the records, and clearing the list keeps Records from releasing them. On
// failure they stay in the list and are released there.
void Job::setJobList(const char *attribute, const char *valueType, std::vector<void *> &values,
                     const wchar_t *function) {
    if (setList(*m_jobIF, m_job, attribute, valueType, values, function)) values.clear();
}

void Job::setBlackColor() {
    const wchar_t *function = L"Job::setBlackColor";
    // Once the run has failed there is no use in reading more items. Several methods below begin
    // with the same test.
    if (failed()) return;
    const std::wstring color = jobItem(L"bk_color", function);
    // "k_black" writes 2. An unknown text is logged and leaves the attribute unset.
    if (const Code *method = find(kBlackMethods, color))
        setJobInteger("job-black-substitution-method", method->code, function);
    else if (color != L"printer_setting")
        logValueError(function, __LINE__, L"bk_color", color);
    const std::wstring cyanSetting = jobItem(L"bk_percent_cyan_setting", function);
    // The cyan percentage is written just for "rich_black" with the cyan setting "off". _wtoi
    // gives 0 for text that is not a number.
    if (color == L"rich_black" && cyanSetting == L"off")
        setJobInteger("job-black-substitution-cyan",
                      _wtoi(jobItem(L"bk_percent_cyan", function).c_str()), function);
}

void Job::setBlackOverPrint() {
    const wchar_t *function = L"Job::setBlackOverPrint";
    const std::wstring overprint = jobItem(L"bk_overprint", function);
    // Leaves both attributes out of the ticket, which is not the same as writing 0.
    if (overprint == L"printer_setting") return;
    if (overprint != L"on" && overprint != L"off")
        logValueError(function, __LINE__, L"bk_overprint", overprint);
    // An unknown text has been logged by now but is still written, as 0 like "off".
    const int on = overprint == L"on" ? 1 : 0;
    setJobInteger("job-black-overprint-text", on, function);
    setJobInteger("job-black-overprint-line-art", on, function);
}

// "cmyk" writes 1 for all four colours and "blackonly" writes 0, 0, 0 and 1. Any other text writes
// four zeros, and it is logged unless it is "off".
void Job::setUseMaximumDensity() {
    const wchar_t *function = L"Job::setUseMaximumDensity";
    const std::wstring density = jobItem(L"max_colorplane_density", function);
    const int cmy = density == L"cmyk" ? 1 : 0;
    const int k = density == L"cmyk" || density == L"blackonly" ? 1 : 0;
    setJobInteger("job-maximum-c-density", cmy, function);
    setJobInteger("job-maximum-m-density", cmy, function);
    setJobInteger("job-maximum-y-density", cmy, function);
    setJobInteger("job-maximum-k-density", k, function);
    if (density != L"off" && density != L"cmyk" && density != L"blackonly")
        logValueError(function, __LINE__, L"max_colorplane_density", density);
}

void Job::setFuserSetting() {
    const wchar_t *function = L"Job::setFuserSetting";
    const std::wstring fuser = jobItem(L"fuser_setting", function);
    // A missing value is accepted without a log entry and writes nothing.
    if (fuser.empty()) return;
    if (fuser != L"standard" && fuser != L"highquality")
        logValueError(function, __LINE__, L"fuser_setting", fuser);
    // "highquality" gives 1. All the rest gives 2, an unknown text included, once it has been
    // logged.
    setJobInteger("job-fuser-setting", fuser == L"highquality" ? 1 : 2, function);
}

// Reads the item itself, so callers pass its name and not its value. "printer_setting" writes
// nothing, and "passthrough" has a branch of its own.
void Job::setColorProfile(const std::wstring &item, const char *attribute) {
    const wchar_t *function = L"Job::setColorProfile";
    if (failed()) return;
    const std::wstring profile = jobItem(item, function);
    // Tested again because reading the item may itself have failed, and the text would then be of
    // no use.
    if (failed() || profile == L"printer_setting") return;
    if (profile == L"passthrough")
        m_jobIF->_SHEAF_setStringAttribute_NoEmptyCheck(m_job, attribute, "", __FILE__, function,
                                                        __LINE__);
    else
        m_jobIF->setDoubleStringAttribute(m_job, attribute, profile.c_str());
}

namespace {

// "expertsetting" writes the profiles per object; a profile for all objects
// is written as such.
template <std::size_t N>
void writeProfiles(const std::wstring &all, const Profiles (&perObject)[N],
                   const std::function<void(const std::wstring &, const char *)> &write,
                   const std::wstring &allItem, const char *allAttribute) {
    // The value in all only picks the branch: nothing, one profile per object, or one for all
    // objects.
    if (all == L"printer_setting") return;
    if (all == L"expertsetting") {
        for (const Profiles &p : perObject)
            write(p.item, p.attribute);
        return;
    }
    // Passes the item name, so setColorProfile reads the value again and its handling of
    // "passthrough" applies here too.
    write(allItem, allAttribute);
}

} // namespace

// With "expertsetting" the text, line art, smooth shade and image profiles are written separately;
// otherwise one attribute covers them all.
void Job::setCMYKProfile() {
    if (failed()) return;
    const std::wstring all = jobItem(L"padc_cmykprofile_all", L"Job::setCMYKProfile");
    writeProfiles(
        all, kCmykProfiles, [this](const std::wstring &i, const char *a) { setColorProfile(i, a); },
        L"padc_cmykprofile_all", "job-color-profile-input-cmyk");
}

// What this writes is the set of gray input profiles, in the same two ways as the CMYK ones.
void Job::setConvertKOnlyIntoKOnly() {
    if (failed()) return;
    const std::wstring all = jobItem(L"padc_grayprofile_all", L"Job::setConvertKOnlyIntoKOnly");
    writeProfiles(
        all, kGrayProfiles, [this](const std::wstring &i, const char *a) { setColorProfile(i, a); },
        L"padc_grayprofile_all", "job-color-profile-input-gray");
}

// Same branches as for CMYK, with the RGB items and attributes.
void Job::setRGBProfile() {
    if (failed()) return;
    const std::wstring all = jobItem(L"padc_rgbprofile_all", L"Job::setRGBProfile");
    writeProfiles(
        all, kRgbProfiles, [this](const std::wstring &i, const char *a) { setColorProfile(i, a); },
        L"padc_rgbprofile_all", "job-color-profile-input-rgb");
}

// Does not go through writeProfiles, because its single item for all objects feeds two attributes,
// front and back.
void Job::setOutputProfile() {
    if (failed()) return;
    const std::wstring all = jobItem(L"padc_printerprofile_all", L"Job::setOutputProfile");
    if (all == L"printer_setting") return;
    if (all == L"expertsetting") {
        // Eight rows: four kinds of object, each with a front and a back profile.
        for (const Profiles &p : kOutputProfiles)
            setColorProfile(p.item, p.attribute);
        return;
    }
    setColorProfile(L"padc_printerprofile_all", "job-color-profile-output-front");
    setColorProfile(L"padc_printerprofile_all", "job-color-profile-output-back");
}

void Job::setRGBSeparation() {
    const wchar_t *function = L"Job::setRGBSeparation";
    const std::wstring reference = jobItem(L"referenceprofile", function);
    if (reference == L"printer_setting") return;
    // The converted text is a new array owned here. If the conversion gives null, the attribute
    // stays unset.
    const std::unique_ptr<char[]> text(
        JobIF::getMultiByteValue(reference == L"off" ? L"" : reference.c_str()));
    if (text)
        m_jobIF->_SHEAF_setStringAttribute_NoEmptyCheck(m_job, "job-color-profile-reference-output",
                                                        text.get(), __FILE__, function, __LINE__);
}

void Job::setControllBar() {
    const wchar_t *function = L"Job::setControllBar";
    if (failed()) return;
    const std::wstring bar = jobItem(L"ctrl_bar", function);
    if (bar != L"on" && bar != L"off") logValueError(function, __LINE__, L"ctrl_bar", bar);
    // An unknown text is logged above and then treated like "off", so the attribute is written in
    // each case.
    setJobText("job-color-control-bar-type", bar == L"on" ? "velacrest:CMKY3CGray" : "None",
               function);
}

// An unknown text is only logged and leaves the attribute unset, unlike in setControllBar, which
// writes a default.
void Job::setSubstituteColor() {
    const wchar_t *function = L"Job::setSubstituteColor";
    const std::wstring use = jobItem(L"padc_use_substitute_color", function);
    if (use == L"on" || use == L"off")
        setJobInteger("job-use-substitute-color-table", use == L"on" ? 1 : 0, function);
    else
        logValueError(function, __LINE__, L"padc_use_substitute_color", use);
}

void Job::setSpotColorMatching() {
    const wchar_t *function = L"Job::setSpotColorMatching";
    if (failed()) return;
    const std::wstring match = jobItem(L"spot_color_match", function);
    // Leaves the attribute out, so the ticket states no choice of its own.
    if (match == L"printer_setting") return;
    if (match != L"on" && match != L"off")
        logValueError(function, __LINE__, L"spot_color_match", match);
    // An unknown text ends up as 0, after the log entry above.
    setJobInteger("job-spot-color-matching", match == L"on" ? 1 : 0, function);
}

void Job::setPrintGrayUsingBlackOnlyAttribute(const char *preserve, const char *convert,
                                              const std::wstring &value) {
    const wchar_t *function = L"Job::setPrintGrayUsingBlackOnlyAttribute";
    if (value != L"off" && value != L"preserve_k" && value != L"force_k")
        logValueError(function, __LINE__, L"setPringGrayUsingBlackOnlyAttribute", value);
    // Both attributes are written each time: "preserve_k" gives 1 and 0, "force_k" gives 0 and 1,
    // and "off" or an unknown text gives 0 and 0.
    setJobInteger(preserve, value == L"preserve_k" ? 1 : 0, function);
    setJobInteger(convert, value == L"force_k" ? 1 : 0, function);
}

void Job::setPrintGrayUsingBlackOnly() {
    const wchar_t *function = L"Job::setPrintGrayUsingBlackOnly";
    if (failed()) return;
    const std::wstring same = jobItem(L"padc_grayreproduction_samesettingforallobject", function);
    // The text item then speaks for all objects, and the attributes without an object suffix are
    // written.
    if (same == L"on") {
        setPrintGrayUsingBlackOnlyAttribute("job-preserve-k-black", "job-convert-rgb-gray-to-black",
                                            jobItem(L"padc_grayreproduction_text", function));
        return;
    }
    if (same != L"off")
        logValueError(function, __LINE__, L"padc_grayreproduction_samesettingforallobject", same);
    // If the switch is neither "on" nor "off", the items are not read and each object is written
    // as "off", which gives zeros throughout.
    for (const Pair &p : kGrayPerObject)
        setPrintGrayUsingBlackOnlyAttribute(p.preserve, p.convert,
                                            same == L"off" ? jobItem(p.item, function) : L"off");
}

void Job::setRenderingIntentSelectionAttribute(const std::wstring &value, const char *attribute) {
    const wchar_t *function = L"Job::setRenderingIntentSelectionAttribute";
    // Nothing is written, so the attribute stays absent.
    if (value == L"printer_setting") return;
    if (const Code *intent = find(kRenderingIntents, value)) {
        setJobInteger(attribute, intent->code, function);
        return;
    }
    // The default for an unknown text is 2, perceptual, for images and 3, relative colorimetric,
    // for the rest. The std::string makes this a comparison of text and not of pointers.
    setJobInteger(attribute, std::string(attribute) == "job-color-rendering-intent-image" ? 2 : 3,
                  function);
    logValueError(function, __LINE__, L"rendering_*", value);
}

// Writes either one intent per object, a single intent for the whole job, or fixed defaults per
// object if the basic setting is not known.
void Job::setRenderingIntentSelection() {
    const wchar_t *function = L"Job::setRenderingIntentSelection";
    const std::wstring basic = jobItem(L"padc_basic_renderingintent", function);
    if (basic == L"dependonexpertsetting") {
        const Profiles perObject[] = {
            {L"rendering_text", "job-color-rendering-intent-text"},
            {L"rendering_image", "job-color-rendering-intent-image"},
            {L"rendering_lineart", "job-color-rendering-intent-line-art"},
            {L"rendering_smoothshade", "job-color-rendering-intent-smooth-shades"}};
        // Each object is checked on its own, so one bad text is logged and defaulted without
        // touching the other three.
        for (const Profiles &p : perObject)
            setRenderingIntentSelectionAttribute(jobItem(p.item, function), p.attribute);
    } else if (find(kRenderingIntents, basic) != nullptr) {
        // Known from the test above, so the helper finds the code at once and its default is not
        // used.
        setRenderingIntentSelectionAttribute(basic, "job-color-rendering-intent");
    } else {
        // The defaults go in as known names, so the helper logs nothing and the bad setting is
        // logged once, at the end.
        setRenderingIntentSelectionAttribute(L"relative_colorimetric",
                                             "job-color-rendering-intent-text");
        setRenderingIntentSelectionAttribute(L"relative_colorimetric",
                                             "job-color-rendering-intent-line-art");
        setRenderingIntentSelectionAttribute(L"relative_colorimetric",
                                             "job-color-rendering-intent-smooth-shades");
        setRenderingIntentSelectionAttribute(L"perceptual", "job-color-rendering-intent-image");
        logValueError(function, __LINE__, L"padc_basic_renderingintent", basic);
    }
}

void Job::setTonerReduction() {
    const wchar_t *function = L"Job::setTonerReduction";
    // Logs an unknown text but still writes a limit: 11, the same as "premium". "better" writes 6.
    auto limit = [&](const wchar_t *item, const char *attribute) {
        const std::wstring value = jobItem(item, function);
        const Code *code = find(kTonerLimits, value);
        if (code == nullptr) logValueError(function, __LINE__, item, value);
        setJobInteger(attribute, code != nullptr ? code->code : 11, function);
    };
    // The text limit then stands for all objects. Any other value of the switch leads to the four
    // separate limits.
    if (jobItem(L"padc_tonersaving_sameallobject", function) == L"on") {
        limit(L"toner_limit_text", "job-toner-limit");
        return;
    }
    limit(L"toner_limit_text", "job-toner-limit-text");
    limit(L"toner_limit_lineart", "job-toner-limit-line-art");
    limit(L"toner_limit_smoothshade", "job-toner-limit-smooth-shades");
    limit(L"toner_limit_image", "job-toner-limit-image");
}

void Job::setEdgeenhancement() {
    const wchar_t *function = L"Job::setEdgeenhancement";
    const std::wstring value = jobItem(L"edgeenhancement", function);
    // An unknown text is logged and writes nothing, so the ticket does not claim that the
    // enhancement is off.
    if (value == L"on" || value == L"off")
        setJobInteger("job-edge-enhancement", value == L"on" ? 1 : 0, function);
    else
        logValueError(function, __LINE__, L"edgeenhancement", value);
}

void Job::setThinlineenhancement() {
    const wchar_t *function = L"Job::setThinlineenhancement";
    const std::wstring value = jobItem(L"thinlineenhancement", function);
    // Follows the same rule as the edge enhancement: just "on" and "off" reach the ticket.
    if (value == L"on" || value == L"off")
        setJobInteger("job-thin-line-enhancement", value == L"on" ? 1 : 0, function);
    else
        logValueError(function, __LINE__, L"thinlineenhancement", value);
}

void Job::setJobInputMode() {
    const wchar_t *function = L"Job::setJobInputMode";
    if (failed()) return;
    const std::wstring mode = jobItem(L"job_input_mode", function);
    // The first matching row does all the work and returns, so the lines after the loop are
    // reached only by an unknown mode.
    for (const InputMode &row : kInputModes) {
        if (mode != row.value) continue;
        setJobInteger("job-hold", row.hold, function);
        setJobInteger("job-hold-action", row.holdAction, function);
        // Starts as null because the call below may fail to make the object; the test further down
        // relies on that.
        sheaf_int_object_s *retain = nullptr;
        m_jobIF->_SHEAF_newRetain(&retain, row.retainAction, __FILE__, function, __LINE__);
        m_jobIF->_SHEAF_setIntegerAttribute(retain, "retain-priority", row.retainPriority, __FILE__,
                                            function, __LINE__);
        // Once the job has accepted the retain object it owns it, and destroying it here would
        // free it twice. If the job refuses, this method still owns it.
        if (retain != nullptr &&
            m_jobIF->_SHEAF_setObjectAttribute(m_job, "job-retain", retain, __FILE__, function,
                                               __LINE__) != SHEAF_OK)
            m_jobIF->_destroy(retain); // never reached the job
        return;
    }
    // An unknown mode gets the hold values of the "print" row, 0 and 6, but no retain object.
    setJobInteger("job-hold", 0, function);
    setJobInteger("job-hold-action", 6, function);
    logValueError(function, __LINE__, L"job_input_mode", mode);
}

void Job::setNumberOfCopies() {
    const wchar_t *function = L"Job::setNumberOfCopies";
    if (failed()) return;
    const std::wstring type = jobItem(L"copies_type", function);
    if (type == L"on" || type == L"off") {
        // "on" takes the count from copies and "off" from numcopies. Text that is not a number
        // becomes 0 through _wtoi.
        setJobInteger("job-copies",
                      _wtoi(jobItem(type == L"on" ? L"copies" : L"numcopies", function).c_str()),
                      function);
        return;
    }
    // An unknown type still gives a definite count of one copy, and the error is logged.
    setJobInteger("job-copies", 1, function);
    logValueError(function, __LINE__, L"copies_type", type);
}

void Job::setPageOfRange() {
    const wchar_t *function = L"Job::setPageOfRange";
    if (failed()) return;
    const std::wstring set = jobItem(L"page_range_set", function);
    // No page list is written in this case, so the ticket sets no limit on the pages.
    if (set == L"printall") return;
    if (set != L"printselection") {
        logValueError(function, __LINE__, L"page_range_set", set);
        return;
    }
    const std::wstring text = jobItem(L"ppr_range", function);
    std::vector<varnholt_driver::PageDecomposeError_E> errors;
    const auto pages = varnholt_driver::PageNumberDecomposer::getPageRanges(errors, text);
    // One bad part of the text rejects all of it: nothing is written, rather than the ranges that
    // could be read.
    if (!errors.empty()) {
        logValueError(function, __LINE__, L"ppr_range", text);
        return;
    }
    // The pages are turned into canonical text and parsed again, and the ranges from this second
    // pass go into the ticket.
    const std::wstring canonical = varnholt_driver::PageRangeUtl::ToCanonicalPageRangeString(pages);
    const auto merged = varnholt_driver::PageNumberDecomposer::getPageRanges(errors, canonical);
    Records ranges(releaseRange);
    // Reserved in full before any range is made, so adding a new range to the list cannot fail and
    // lose it.
    ranges.values.reserve(merged.size());
    for (const auto &pair : merged) {
        sheaf_int_range_s *range = nullptr;
        // Pages count from 1 in the items and from 0 in the ticket; the
        // open end stays.
        m_jobIF->_SHEAF_newRange(&range, pair.first > 0 ? pair.first - 1 : pair.first,
                                 pair.second > 0 ? pair.second - 1 : pair.second, __FILE__,
                                 function, __LINE__);
        // A range that could not be made is left out, so the list holds no null.
        if (range != nullptr) ranges.values.push_back(range);
    }
    // If the job refuses the list, the ranges stay in it and are released when it goes out of
    // scope.
    setJobList("job-process-pages", VT_RANGE, ranges.values, function);
}

// Chapters are added before the back cover, and this is the order of the list the job receives.
void Job::setJobStartPage() {
    Records startPages(releaseStartPage);
    // Both helpers raise this by one for each record they add, so it matches the length of the
    // list.
    int count = 0;
    setChapterStart(startPages.values, count);
    setBackCover(startPages.values, count);
    // Without start pages nothing is set and nothing is left over.
    if (count > 0)
        setJobList("job-start-pages", VT_START_PAGE, startPages.values, L"Job::setJobStartPage");
}

void Job::setChapterStart(std::vector<void *> &startPages, int &count) {
    const wchar_t *function = L"Job::setChapterStart";
    if (failed()) return;
    const int chapters = m_referenceItem->getNumberOfChapter();
    // Chapter keys are numbered from 1, so the last chapter is included.
    for (int n = 1; n <= chapters; ++n) {
        std::wstring key;
        PageRange::createChapterKeyWithNumber(key, n);
        // Remains 0 if the lookup by key leaves it alone; the start page is then made with 0.
        int start = 0;
        m_pageRange->getPageRangeStartFromKey(key, start);
        // Has to come before the record is made: after that, a failed allocation would lose it.
        roomForOneMore(startPages);
        sheaf_int_start_page_s *page = nullptr;
        m_jobIF->_SHEAF_newStartPage(&page, start, kFront, __FILE__, function, __LINE__);
        // A chapter without a record is skipped and not counted, and the later chapters still get
        // theirs.
        if (page == nullptr) continue;
        startPages.push_back(page);
        ++count;
    }
}

// Adds one start page at most, and only if there is a back sheet and the first one is used as a
// back cover printed on both sides.
void Job::setBackCover(std::vector<void *> &startPages, int &count) {
    const wchar_t *function = L"Job::setBackCover";
    // Text that is not a number counts as 0, so a missing number ends here too.
    if (_wtoi(jobItem(L"backsheet_number", function).c_str()) <= 0) return;
    if (jobItem(L"_backsheet1_back_cover", function) != L"on" ||
        jobItem(L"_backsheet1_back_cover_print", function) != L"bothside")
        return;
    // Same order as in setChapterStart: first the room, then the record.
    roomForOneMore(startPages);
    sheaf_int_start_page_s *page = nullptr;
    m_jobIF->_SHEAF_newStartPage(&page, -2, kFront, __FILE__, function, __LINE__);
    if (page == nullptr) return;
    startPages.push_back(page);
    ++count;
}

void Job::setWatermark() {
    if (failed()) return;
    // "printerdefault" leaves the watermark out of the ticket; all other values go on to
    // setWatermarkAttribute.
    if (jobItem(L"pwmk_print", L"Job::setWatermark") != L"printerdefault") setWatermarkAttribute();
}

void Job::setWatermarkAttribute() {
    const wchar_t *function = L"Job::setWatermarkAttribute";
    const std::wstring firstPage = jobItem(L"watermark_firstpageonly", function);
    // A watermark on the first page alone goes to the page range writer, one for all pages to the
    // page cell writer. Just one of them is called in a run.
    if (firstPage == L"on") {
        m_pageRange->setWatermark();
        return;
    }
    // Also taken for an unknown text, which is logged afterwards, so the watermark is still set.
    m_pageCell->setWatermark();
    if (firstPage != L"off")
        logValueError(function, __LINE__, L"watermark_firstpageonly", firstPage);
}

} // namespace nimbic_engine
