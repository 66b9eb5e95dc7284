/*
 * Converts the colour part of a job ticket into driver items, in four steps run by convertJT2PSD:
 * colour exceptions for page ranges, job-wide items from a rule table, plate separation, and the
 * special fifth toner. The rule table class builds chains of filters that test ticket attributes
 * and write item names and values into one result map, group by group. The other steps read
 * attributes directly and store as they go. Values that have no counterpart are recorded as errors
 * in several of these steps, so that they are not taken for imported settings. Rules and runs
 * depend on their order, because later ones refine earlier ones.
 */
#include "JT2PSDConverterColor.h"

#include "ChainedFilterSetNimbicItem.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"
#include "RuleSupport.h"

#include <stdexcept>

namespace nimbic_engine {

using namespace convert_support;
using namespace rule_support;
using namespace JobObjectTree::ChainedFilter;

namespace {

namespace V = SheafAttrValTypes;

// The records of this converter name their place by a fixed line each.
const wchar_t *const kFunction = L"__func__";

const char *const kWhite = "Tarvo White";
const char *const kClear = "Tarvo High Gloss Clear";

// Throws for a missing or expired object. The exception ends in convertGuarded, which skips the
// rest of the colour conversion. The returned shared pointer keeps the node alive while the caller
// uses it.
boost::shared_ptr<JobObjectTree::TreeNodeBase> node(const JT2PSDConverter::NodeHandles &objects,
                                                    unsigned long index) {
    if (index >= objects.size()) throw std::domain_error("JT2PSDConverterColor: no such object.");
    const boost::shared_ptr<JobObjectTree::TreeNodeBase> locked = objects[index].lock();
    if (!locked) throw std::domain_error("JT2PSDConverterColor: expired object.");
    return locked;
}

struct PlateRow {
    const char *plane;
    const wchar_t *item;
};

// Clear and white share one item, since there is a single fifth station for either of them.
const PlateRow kPlateRows[] = {
    {"Cyan", L"plate_separation_cyan"},       {"Magenta", L"plate_separation_magenta"},
    {"Yellow", L"plate_separation_yellow"},   {"Black", L"plate_separation_black"},
    {kClear, L"plate_separation_5st"},        {kWhite, L"plate_separation_5st"},
};

const CodeRow kPrintModes[] = {{1, L"image"}, {2, L"productivity"}};
const CodeRow kMirrors[] = {{1, L"on"}, {2, L"off"}};
const CodeRow kPriorities[] = {{1, L"effect_plane"}, {2, L"named_plane"}};
const TextRow kPlaneNames[] = {{"Special", L"special"}, {"White", L"white"}};

// Object types of a toner plane, in the order their overlay items are written.
const CodeRow kOverlays[] = {{5, L"overlayonobjecttype_text"},
                             {2, L"overlayonobjecttype_image"},
                             {3, L"overlayonobjecttype_lineart"},
                             {4, L"overlayonobjecttype_smoothshade"}};

// The object-type suffixes of the per-object attributes and their item
// suffixes, as the profile and gray items spell them.
const char *const kObjects[] = {"text", "image", "line-art", "smooth-shades"};

// The value of a code, or a record with its fixed line and an error item.
template <std::size_t N>
void storeCodeIn(JobTicketImportSetting *settings, const CodeRow (&rows)[N], int code, const wchar_t *item,
                 int line, const char *attribute) {
    // A code without a row also marks the item itself as an error, so the store can tell a failed
    // import from a setting the ticket did not mention.
    if (const wchar_t *value = lookupCode(rows, code)) {
        store(settings, item, value);
        return;
    }
    valueError(kFunction, line, attribute, std::to_string(code));
    settings->setErrorItemNimbic(item);
}

} // namespace

JT2PSDConverterColor::JT2PSDConverterColor(JobTicketSetting *ticket, JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store) {}

void JT2PSDConverterColor::createConvertMap() {}

JT2PSDConverterColor::~JT2PSDConverterColor() = default;

void JT2PSDConverterColor::convertJT2PSD() {
    // The steps share one guard: an exception in the first one means that none of the later ones
    // run.
    convertGuarded(kFunction, 92, "JT2PSDConverterColor", [this] {
        convertExceptionColor();
        convertByMap();
        convertPlateSeparation();
        convert5st();
    });
}

void JT2PSDConverterColor::convertByMap() {
    // The job-wide items are worked out by the rule table class further down, whose storeResults
    // fills the map of items and values.
    storeRuleMap<JT2PSDConverterColor_MapImpl>(m_ticket, m_store);
}

// Gives each exception range its own colour setting. Ranges that hasException turns down, such as
// the back cover, are left out.
void JT2PSDConverterColor::convertExceptionColor() {
    static const char *const model = "page-range-process-color-model";
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long i = 0; i < ranges.size(); ++i) {
        if (!hasException(ranges, i)) continue;
        // The three conditions exclude each other, so a range gets at most one value. Another
        // colour model matches none of them and leaves the map without an entry, which is how the
        // error branch below is reached.
        const FilterPtr rule = NotExist(model) * SetNIMBIC(L"exception_color", L"use_job_setting") +
                               isText(model, "DeviceCMYK") * SetNIMBIC(L"exception_color", L"color") +
                               isText(model, "DeviceGray") * SetNIMBIC(L"exception_color", L"blackandwhite");
        ResultMap result;
        // The temporary shared pointer lives until activate has returned, so the raw pointer stays
        // valid for the call.
        rule->activate(node(ranges, i).get(), &result);
        const auto found = result.find(L"exception_color");
        if (found != result.end()) {
            setImportSpecialPagesSettingNIMBIC(m_store, E_SP_EXCEPTION, ranges[i], "page-range-pages",
                                               L"exception_color", found->second);
            continue;
        }
        // Another colour model: an empty value would read as imported.
        long first = 0, last = 0;
        // getPages numbers pages the way a stored value does, with 2 ~ 4 as 3 and 5, so the error
        // is filed under the same pages.
        getPages(ranges, i, "page-range-pages", first, last);
        const std::string text = m_ticket->getParamAttrByRelPath(ranges[i], model).getAsString(0).str();
        valueError(kFunction, __LINE__, model, text);
        m_store->setErrorSpecialPagesItem(E_SP_EXCEPTION, wide(std::to_string(first)),
                                          wide(std::to_string(last)), L"exception_color");
    }
}

// Without colour planes in the ticket every plate item is switched off. With planes, only the
// items of planes named in the ticket are written, and the others are not touched.
void JT2PSDConverterColor::convertPlateSeparation() {
    const NodeHandles planes = m_ticket->getObjPathByAbsPath("/job-color-planes");
    if (planes.empty()) {
        // Skipping the white row writes the shared fifth station item once instead of twice. The
        // test compares pointers, which works because the row holds kWhite itself and not a copy
        // of its text.
        for (const PlateRow &row : kPlateRows)
            if (row.plane != kWhite) store(m_store, row.item, L"off");
        return;
    }
    for (const auto &plane : planes) {
        const JobTicketSetting::AttrValuePack name =
            m_ticket->getParamAttrByRelPath(plane, "color-plane-name");
        // A plane without a name cannot be matched to a plate and is passed over.
        if (name.m_items.empty()) continue;
        setPlateSeparationValue(name.getAsString(0),
                                m_ticket->getParamAttrByRelPath(plane, "color-plane-print").getAsInteger(0));
    }
}

// Any print value other than 0 means on. A name without a row is recorded, and no item is changed.
void JT2PSDConverterColor::setPlateSeparationValue(const V::String &name,
                                                   const V::NumericVal<int> &print) {
    for (const PlateRow &row : kPlateRows) {
        if (name.str() != row.plane) continue;
        store(m_store, row.item, print.get() != 0 ? L"on" : L"off");
        return;
    }
    valueError(kFunction, 188, "color-plane-name", name.str());
}

// Finds the first plane with a special toner and writes the toner items from it. With planes Cyan
// and Tarvo White, toner stops at 1; a second special plane further on is ignored.
void JT2PSDConverterColor::convert5st() {
    const NodeHandles planes = m_ticket->getObjPathByAbsPath("/job-color-planes");
    unsigned long toner = 0;
    for (; toner < planes.size(); ++toner) {
        const std::string name =
            m_ticket->getParamAttrByRelPath(planes[toner], "color-plane-name").getAsString(0).str();
        if (name == kClear) {
            store(m_store, L"special_toner_name", L"clear");
            break;
        }
        if (name == kWhite) {
            store(m_store, L"special_toner_name", L"white");
            break;
        }
    }
    // The loop ran to the end without a break, so there is no special toner and the remaining
    // items have no meaning.
    if (toner == planes.size()) {
        store(m_store, L"use_special_toner", L"off");
        return;
    }
    // A toner that is converted to process colours counts as unused, and its detail items are not
    // written.
    if (!convert5stUseSpecialToner(planes, toner)) return;
    convert5stPrintMode();
    convert5stToneAdjustment(planes, toner);
    convert5stPrintPages(planes, toner);
    convert5stMirror();
    convert5stProcessingMode(planes, toner);
}

// Returns whether the special toner is really used. Only the value 1 means conversion to process
// colours; without the attribute the toner counts as used.
bool JT2PSDConverterColor::convert5stUseSpecialToner(const NodeHandles &planes, unsigned long toner) {
    int convert = 0;
    const bool toProcess =
        firstInt(m_ticket->getParamAttrByRelPath(node(planes, toner), "color-plane-convert-to-process"),
                 convert) &&
        convert == 1;
    store(m_store, L"use_special_toner", toProcess ? L"off" : L"on");
    return !toProcess;
}

// Code 1 is image and 2 is productivity. Without the attribute the item stays as it is, and
// another code is recorded as an error.
void JT2PSDConverterColor::convert5stPrintMode() {
    int code = 0;
    if (firstInt(m_ticket->getParamAttrByAbsPath("/", "job-toner-limit-print-mode"), code))
        storeCodeIn(m_store, kPrintModes, code, L"specialtoner_printmode", 310, "job-toner-limit-print-mode");
}

// The end of the tone curve is a fraction in the ticket and a percentage in the item, so 0.5 is
// passed on as 50. Without the attribute no adjustment is stored.
void JT2PSDConverterColor::convert5stToneAdjustment(const NodeHandles &planes, unsigned long toner) {
    double y = 0;
    if (!firstDouble(m_ticket->getParamAttrByRelPath(node(planes, toner), "color-plane-curve-end-y"), y))
        return;
    store(m_store, L"specialtoner_adjustment",
          MagnificationMap::getInstance()->multilplyMagnification(L"specialtoner_adjustment", y * 100));
}

// A plane without a page list prints on all pages. Otherwise the list is stored as text, so 0 ~ 0
// and 2 ~ 4 become "1,3-5".
void JT2PSDConverterColor::convert5stPrintPages(const NodeHandles &planes, unsigned long toner) {
    const JobTicketSetting::AttrValuePack pages =
        m_ticket->getParamAttrByRelPath(node(planes, toner), "color-plane-pages");
    if (pages.m_items.empty()) {
        store(m_store, L"specialtoner_range_setting", L"printall");
        return;
    }
    store(m_store, L"specialtoner_range_setting", L"printselectedpages");
    store(m_store, L"specialtoner_range", makePagesString(pages));
}

void JT2PSDConverterColor::convert5stMirror() {
    // Starting at 2 makes a ticket without the attribute store off. This relies on firstInt
    // leaving code unchanged when it finds no value.
    int code = 2;
    firstInt(m_ticket->getParamAttrByAbsPath("/", "job-mirror-surface"), code);
    storeCodeIn(m_store, kMirrors, code, L"mirror", 394, "job-mirror-surface");
}

// The method is read from which attributes the plane has. A priority is tested first and wins over
// object types when both are there; with neither, the toner covers the full page.
void JT2PSDConverterColor::convert5stProcessingMode(const NodeHandles &planes, unsigned long toner) {
    const auto plane = node(planes, toner);
    if (!m_ticket->getParamAttrByRelPath(plane, "color-plane-priority").m_items.empty()) {
        store(m_store, L"processing_method", L"plane");
        convert5stNamedPlaneName(planes, toner);
        convert5stPlanePriority(planes, toner);
    } else if (!m_ticket->getParamAttrByRelPath(plane, "color-plane-object-types").m_items.empty()) {
        store(m_store, L"processing_method", L"selected_object");
        convert5stOverlayOnObject(planes, toner);
    } else {
        store(m_store, L"processing_method", L"full");
    }
}

// A name in kPlaneNames selects a fixed choice. Another name, for example "Gold", is stored as
// userdefined with the name itself in custom_namedplanename, so both items have to be written
// together.
void JT2PSDConverterColor::convert5stNamedPlaneName(const NodeHandles &planes, unsigned long toner) {
    static const char *const attribute = "color-plane-names-in-print-file";
    std::string name;
    if (!firstText(m_ticket->getParamAttrByRelPath(node(planes, toner), attribute), name)) {
        // The plane method is already stored by now, so a missing name is marked as an error
        // instead of being left open.
        valueError(kFunction, 453, attribute, "");
        m_store->setErrorItemNimbic(L"plane_name");
        return;
    }
    if (const wchar_t *value = lookupText(kPlaneNames, name)) {
        store(m_store, L"plane_name", value);
        return;
    }
    store(m_store, L"plane_name", L"userdefined");
    store(m_store, L"custom_namedplanename", wide(name));
}

// Code 1 lets the effect plane win and code 2 the named plane.
void JT2PSDConverterColor::convert5stPlanePriority(const NodeHandles &planes, unsigned long toner) {
    int code = 0;
    if (firstInt(m_ticket->getParamAttrByRelPath(node(planes, toner), "color-plane-priority"), code))
        storeCodeIn(m_store, kPriorities, code, L"plane_priority", 506, "color-plane-priority");
}

// Writes all four overlay items, so types not listed are switched off explicitly. The list 5, 2
// turns text and image on, lineart and smoothshade off.
void JT2PSDConverterColor::convert5stOverlayOnObject(const NodeHandles &planes, unsigned long toner) {
    const V::IntegerList types = m_ticket->getParamAttrByRelPath(node(planes, toner), "color-plane-object-types")
                                     .getAsIntegerList(0);
    for (const CodeRow &row : kOverlays)
        store(m_store, row.value, types.include(row.code) ? L"on" : L"off");
}

// The rule table.

JT2PSDConverterColor_MapImpl::JT2PSDConverterColor_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterColor_MapImpl::~JT2PSDConverterColor_MapImpl() = default;

// Every rule starts at the root of the ticket and adds to the same map. The groups below rely on a
// later rule replacing the value an earlier one wrote.
void JT2PSDConverterColor_MapImpl::run(const FilterPtr &rule, ResultMap &result) {
    rule->activate(m_root.get(), &result);
}

// Starts from an empty map, so results of an earlier call do not mix in. The return value counts
// the items written, not the rules that matched.
std::size_t JT2PSDConverterColor_MapImpl::storeResults(ResultMap &result) {
    result.clear();
    inputProfileCMYK(result);
    inputProfileRGB(result);
    inputProfileGray(result);
    outputProfile(result);
    rederingIntent(result);
    grayReproduction(result);
    tonerLimit(result);
    others(result);
    return result.size();
}

// Writes the input profiles of one colour space. For kind "cmyk" the general attribute is
// job-color-profile-input-cmyk, and job-color-profile-input-cmyk-text goes to the item
// cmyk_prof_text.
void JT2PSDConverterColor_MapImpl::inputProfile(const char *kind, const wchar_t *allItem,
                                                const wchar_t *prefix, ResultMap &result) {
    // Runs parallel to kObjects: the same index must mean the same object type in both, or
    // profiles end up in the wrong items.
    static const wchar_t *const suffixes[] = {L"text", L"image", L"lineart", L"smoothshade"};
    const std::string general = std::string("job-color-profile-input-") + kind;
    FilterPtr none = Move("/") * NotExist(general);
    std::vector<FilterPtr> perObject;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string attribute = general + "-" + kObjects[i];
        // The chain grows by one test per object type, so it matches only when neither the general
        // nor a single per-object attribute exists.
        none = none * NotExist(attribute);
        perObject.push_back(Exist(attribute) * SetColorProf(std::wstring(prefix) + suffixes[i]) *
                            SetNIMBIC(allItem, L"expertsetting"));
    }
    // The order of the three runs sets the precedence: the printer's setting when nothing is
    // given, then the general profile, then the per-object profiles, which change the general item
    // to expertsetting.
    run(none * SetNIMBIC(allItem, L"printer_setting"), result);
    run(Exist(general) * SetColorProf(allItem), result);
    run(anyOf(perObject), result);
}

void JT2PSDConverterColor_MapImpl::inputProfileCMYK(ResultMap &result) {
    inputProfile("cmyk", L"padc_cmykprofile_all", L"cmyk_prof_", result);
}

void JT2PSDConverterColor_MapImpl::inputProfileRGB(ResultMap &result) {
    inputProfile("rgb", L"padc_rgbprofile_all", L"rgb_prof_", result);
}

void JT2PSDConverterColor_MapImpl::inputProfileGray(ResultMap &result) {
    inputProfile("gray", L"padc_grayprofile_all", L"gray_prof_", result);
}

// Chooses between a single profile for everything and separate items by side and object type. One
// profile is enough only if front and back are the same and no per-object attribute calls for the
// expert items.
void JT2PSDConverterColor_MapImpl::outputProfile(ResultMap &result) {
    static const char *const front = "job-color-profile-output-front";
    static const char *const back = "job-color-profile-output-back";
    static const wchar_t *const items[] = {L"text", L"img", L"lineart", L"smoothshades"};
    static const wchar_t *const all = L"padc_printerprofile_all";
    struct Side {
        const char *general;
        const char *suffix;
        const wchar_t *itemSuffix;
    };
    static const Side sides[] = {{front, "front", L"_front"}, {back, "back", L"_back"}};
    // For the front side and object 1 this gives job-color-profile-output-image-front, and the
    // item below is output_prof_img_front. The item spellings differ from kObjects, so the two
    // arrays must keep the same order.
    const auto attribute = [](const Side &side, std::size_t object) {
        return std::string("job-color-profile-output-") + kObjects[object] + "-" + side.suffix;
    };
    const auto item = [](const Side &side, std::size_t object) {
        return std::wstring(L"output_prof_") + items[object] + side.itemSuffix;
    };
    // The expert run: the side items from their own attributes, a side's
    // general profile over them.
    const auto expert = [&] {
        // Covers all eight side items: each takes its own profile or, without one, the printer's
        // setting. The general rule of a side comes after these so that it can replace them.
        std::vector<FilterPtr> rules;
        for (const Side &side : sides) {
            for (std::size_t i = 0; i < 4; ++i)
                rules.push_back(Exist(attribute(side, i)) * SetColorProf(item(side, i)));
            for (std::size_t i = 0; i < 4; ++i)
                rules.push_back(NotExist(attribute(side, i)) * SetNIMBIC(item(side, i), L"printer_setting"));
            FilterPtr general = notText(side.general, "");
            for (std::size_t i = 0; i < 4; ++i)
                general = general * SetColorProf(item(side, i));
            rules.push_back(general);
        }
        return SetNIMBIC(all, L"expertsetting") * anyOf(rules);
    };
    std::vector<FilterPtr> rules;
    // Gathers the opposite of every condition below, so printer_setting applies only when the
    // ticket names no output profile at all.
    FilterPtr none = Move("/") * NotExist(front) * NotExist(back);
    for (const Side &side : sides)
        for (std::size_t i = 0; i < 4; ++i) {
            // One per-object attribute is enough to switch to the expert items.
            rules.push_back(Exist(attribute(side, i)) * expert());
            none = none * NotExist(attribute(side, i));
        }
    // A general profile for just one side, or two that differ, cannot be expressed by the single
    // item for all, so these cases also take the expert route.
    rules.push_back(Exist(front) * NotExist(back) * expert());
    rules.push_back(NotExist(front) * Exist(back) * expert());
    rules.push_back(NotParamEqual(front, back) * expert());
    rules.push_back(none * SetNIMBIC(all, L"printer_setting"));
    rules.push_back(notText(front, "") * notText(back, "") * ParamEqual(front, back) * SetColorProf(all));
    run(anyOf(rules), result);
}

// Settles the basic item first: it points to the expert settings when a per-object intent exists,
// and otherwise takes the value of the general attribute. The expert items follow only in the
// first case.
void JT2PSDConverterColor_MapImpl::rederingIntent(ResultMap &result) {
    static const char *const general = "job-color-rendering-intent";
    static const wchar_t *const basic = L"padc_basic_renderingintent";
    static const char *const spaces[] = {"", "cmyk-", "rgb-", "gray-"};
    std::vector<FilterPtr> rules;
    // Tests all sixteen combinations of colour space and object type, from
    // job-color-rendering-intent-text to job-color-rendering-intent-gray-smooth-shades. The empty
    // space gives the attribute that holds for every colour space.
    for (const char *space : spaces)
        for (const char *object : kObjects)
            rules.push_back(Exist(std::string(general) + "-" + space + object) *
                            SetNIMBIC(basic, L"dependonexpertsetting"));
    // Codes 1 to 4 stand for absolute colorimetric, perceptual, relative colorimetric and
    // saturation.
    rules.push_back(Exist(general) * anyOf({isInt(general, 3) * SetNIMBIC(basic, L"relative_colorimetric"),
                                            isInt(general, 2) * SetNIMBIC(basic, L"perceptual"),
                                            isInt(general, 4) * SetNIMBIC(basic, L"saturation"),
                                            isInt(general, 1) * SetNIMBIC(basic, L"absolute_colorimetric")}));
    run(anyOf(rules), result);
    const auto found = result.find(basic);
    // Reads back what the rules decided. A ticket without any intent leaves no entry, which is why
    // found is checked before its value.
    if (found == result.end() || found->second != L"dependonexpertsetting") return;
    renderingIntent_expert_text(result);
    renderingIntent_expert_image(result);
    renderingIntent_expert_lineart(result);
    renderingIntent_expert_smoothshades(result);
}

namespace {

// Names the attributes for one object type: "text" gives job-color-rendering-intent-text and the
// variants with cmyk-, rgb- and gray- before the object. The structure is filled by position, so
// the order of the values must match its fields.
RenderingIntentInfo intentInfo(const wchar_t *item, const char *object) {
    const std::string base = std::string("job-color-rendering-intent-");
    return RenderingIntentInfo{item,
                               base + object,
                               base + "cmyk-" + object,
                               base + "rgb-" + object,
                               base + "gray-" + object,
                               L"relative_colorimetric",
                               L"perceptual",
                               L"saturation",
                               L"absolute_colorimetric"};
}

} // namespace

void JT2PSDConverterColor_MapImpl::renderingIntent_expert_text(ResultMap &result) {
    setRenderingIntent_expert(intentInfo(L"rendering_text", "text"), m_root.get(), result);
}

void JT2PSDConverterColor_MapImpl::renderingIntent_expert_image(ResultMap &result) {
    setRenderingIntent_expert(intentInfo(L"rendering_image", "image"), m_root.get(), result);
}

void JT2PSDConverterColor_MapImpl::renderingIntent_expert_lineart(ResultMap &result) {
    setRenderingIntent_expert(intentInfo(L"rendering_lineart", "line-art"), m_root.get(), result);
}

void JT2PSDConverterColor_MapImpl::renderingIntent_expert_smoothshades(ResultMap &result) {
    setRenderingIntent_expert(intentInfo(L"rendering_smoothshade", "smooth-shades"), m_root.get(), result);
}

// Sets one expert item for an object type. A code counts when any of the four attributes carries
// it, so cmyk 2 alone already makes the item perceptual. With no matching code the item is not
// written.
void setRenderingIntent_expert(const RenderingIntentInfo &info, JobObjectTree::TreeNodeBase *root,
                               ResultMap &result) {
    // The pairs point into info instead of copying its texts, which holds because info outlives
    // this call.
    const std::pair<int, const std::wstring *> codes[] = {{3, &info.relativeColorimetricValue},
                                                          {2, &info.perceptualValue},
                                                          {4, &info.saturationValue},
                                                          {1, &info.absoluteColorimetricValue}};
    std::vector<FilterPtr> rules;
    for (const auto &code : codes)
        rules.push_back(anyOf({isInt(info.objectAttribute, code.first), isInt(info.cmykAttribute, code.first),
                               isInt(info.rgbAttribute, code.first), isInt(info.grayAttribute, code.first)}) *
                        SetNIMBIC(info.itemName, *code.second));
    anyOf(rules)->activate(root, &result);
}

// Decides first whether all object types share one gray setting, then writes the shared values,
// then those of single objects. The last run refines what the shared one has set.
void JT2PSDConverterColor_MapImpl::grayReproduction(ResultMap &result) {
    static const wchar_t *const same = L"padc_grayreproduction_samesettingforallobject";
    static const char *const preserve = "job-preserve-k-black";
    static const char *const convert = "job-convert-rgb-gray-to-black";
    static const wchar_t *const items[] = {L"padc_grayreproduction_text", L"padc_grayreproduction_img",
                                           L"padc_grayreproduction_lineart",
                                           L"padc_grayreproduction_smoothshades"};
    // The pairs of preserve-K and gray-to-black flags and their value.
    static const std::pair<std::pair<int, int>, const wchar_t *> pairs[] = {
        {{0, 0}, L"off"}, {{1, 0}, L"preserve_k"}, {{0, 1}, L"force_k"}};
    const auto suffixed = [](const char *name, const char *object) {
        return std::string(name) + "-" + object;
    };
    // The switch is on by default and is turned off by the next run, so these two must stay in
    // this order. A preserve flag for text alone does not turn it off, since text is not among the
    // tests.
    run(SetNIMBIC(same, L"on"), result);
    run(anyOf({Exist(suffixed(preserve, "image")), Exist(suffixed(preserve, "line-art")),
               Exist(suffixed(preserve, "smooth-shades"))}) *
            SetNIMBIC(same, L"off"),
        result);
    // The decision is read from the map and carried into the rules as ExtrnBool, so the job-wide
    // flags reach the four items only while the switch is on.
    const auto flag = result.find(same);
    const bool sameForAll = flag != result.end() && flag->second == L"on";
    // Flags 1 and 0 give preserve_k, and 0 and 1 give force_k. A ticket with both set to 1 matches
    // no row and leaves the items alone.
    for (const auto &pair : pairs) {
        FilterPtr rule = ExtrnBool(sameForAll) * isInt(preserve, pair.first.first) *
                         isInt(convert, pair.first.second);
        for (const wchar_t *item : items)
            rule = rule * SetNIMBIC(item, pair.second);
        run(rule, result);
    }
    // Both flags of an object must be present for a match; an object with only one keeps the
    // shared value.
    for (std::size_t i = 0; i < 4; ++i)
        for (const auto &pair : pairs)
            run(isInt(suffixed(preserve, kObjects[i]), pair.first.first) *
                    isInt(suffixed(convert, kObjects[i]), pair.first.second) * SetNIMBIC(items[i], pair.second),
                result);
}

// Maps the toner limits to the four quality levels. A separate limit for image, line art or smooth
// shades turns the shared switch off, and a job-wide limit turns it on.
void JT2PSDConverterColor_MapImpl::tonerLimit(ResultMap &result) {
    static const char *const general = "job-toner-limit";
    static const wchar_t *const same = L"padc_tonersaving_sameallobject";
    static const CodeRow levels[] = {{0, L"none"}, {1, L"good"}, {6, L"better"}, {11, L"premium"}};
    // Builds one rule per level for an attribute and its item. Value 6 gives better; a value
    // between the listed ones, such as 5, matches nothing and writes no level.
    const auto levelRules = [](const std::string &attribute, const wchar_t *item) {
        std::vector<FilterPtr> rules;
        for (const CodeRow &level : levels)
            rules.push_back(isInt(attribute, level.code) * SetNIMBIC(item, level.value));
        return rules;
    };
    run(anyOf({Exist(std::string(general) + "-image"), Exist(std::string(general) + "-line-art"),
               Exist(std::string(general) + "-smooth-shades")}) *
            SetNIMBIC(same, L"off"),
        result);
    // The job-wide level is stored in the text item, beside the switch that declares it valid for
    // all objects.
    std::vector<FilterPtr> all = {Exist(general) * SetNIMBIC(same, L"on")};
    for (const FilterPtr &rule : levelRules(general, L"toner_limit_text"))
        all.push_back(rule);
    run(anyOf(all), result);
    static const wchar_t *const items[] = {L"toner_limit_text", L"toner_limit_image", L"toner_limit_lineart",
                                           L"toner_limit_smoothshade"};
    // Runs after the job-wide rules so that a limit for text itself can replace the shared level.
    for (std::size_t i = 0; i < 4; ++i)
        run(anyOf(levelRules(std::string(general) + "-" + kObjects[i], items[i])), result);
}

// Collects job-wide items that do not depend on each other. Only spot colours and the reference
// profile have a rule for a missing attribute, namely the printer's setting; the other items are
// simply not written then.
void JT2PSDConverterColor_MapImpl::others(ResultMap &result) {
    static const char *const spot = "job-spot-color-matching";
    static const char *const substitute = "job-use-substitute-color-table";
    static const char *const method = "job-black-substitution-method";
    static const char *const reference = "job-color-profile-reference-output";
    static const char *const model = "job-process-color-model";
    static const char *const bar = "job-color-control-bar-type";
    run(anyOf({NotExist(spot) * SetNIMBIC(L"spot_color_match", L"printer_setting"),
               isInt(spot, 0) * SetNIMBIC(L"spot_color_match", L"off"),
               isInt(spot, 1) * SetNIMBIC(L"spot_color_match", L"on")}),
        result);
    run(anyOf({isInt(substitute, 0) * SetNIMBIC(L"padc_use_substitute_color", L"off"),
               isInt(substitute, 1) * SetNIMBIC(L"padc_use_substitute_color", L"on")}),
        result);
    // For method 3 the rich_black value stands ahead of the cyan test in the chain, so it does not
    // depend on a cyan amount being given; the two percentage items do.
    run(anyOf({isInt(method, 1) * SetNIMBIC(L"bk_color", L"normal"),
               isInt(method, 2) * SetNIMBIC(L"bk_color", L"k_black"),
               isInt(method, 3) * SetNIMBIC(L"bk_color", L"rich_black") * Exist("job-black-substitution-cyan") *
                   SetNIMBIC(L"bk_percent_cyan_setting", L"off") * SetNumeric(L"bk_percent_cyan", 1, 0)}),
        result);
    run(anyOf({isText(reference, "") * SetNIMBIC(L"referenceprofile", L"off"),
               notText(reference, "") * SetColorProf(L"referenceprofile"),
               NotExist(reference) * SetNIMBIC(L"referenceprofile", L"printer_setting")}),
        result);
    // Uses the same two colour models as convertExceptionColor, but another model leaves the item
    // unset here without an error record.
    run(anyOf({isText(model, "DeviceCMYK") * SetNIMBIC(L"color_setting", L"color"),
               isText(model, "DeviceGray") * SetNIMBIC(L"color_setting", L"blackandwhite")}),
        result);
    run(anyOf({isText(bar, "None") * SetNIMBIC(L"ctrl_bar", L"off"),
               isText(bar, "velacrest:CMKY3CGray") * SetNIMBIC(L"ctrl_bar", L"on")}),
        result);
}

} // namespace nimbic_engine
