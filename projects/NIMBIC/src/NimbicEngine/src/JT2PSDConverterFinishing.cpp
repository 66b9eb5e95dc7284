/*
 * Turns a job ticket's finishing data into named string settings in a store. A small rule map
 * handles attributes that translate directly, such as trimming units, output tray and page
 * delivery; the converter then writes chapter and exception settings keyed by first and last page.
 * Chapter bounds come from the job start pages, and the chapter step must run before the staple,
 * punch and fold steps because it sets the flag they test. Those three share one matching loop and
 * keep their latest lookup result in member strings. The staple and punch lookups depend on
 * orientation and 2-up, which decide where a ticket edge falls on the image.
 */
#include "JT2PSDConverterFinishing.h"

#include "ChainedFilterSetNimbicItem.h"
#include "ChainedFilterTrayConverter.h"
#include "ConverterSupport.h"
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"
#include "NimbicItemDefinition.h"

#include <climits>
#include <set>

namespace nimbic_engine {

using namespace convert_support;
using namespace JobObjectTree::ChainedFilter;
namespace nimbic = varnholt_driver::nimbic;

namespace {

// An inch is 25.4 mm and 72 points, so 72 / 25.4 = 2.834645669. Changing one of the two factors
// without the other would make the mm and inch items disagree.
const double kPointsPerMm = 2.834645669;
const double kPointsPerInch = 72;
// A start page entry with this value opens no chapter. If it were kept, it would sort to the front
// and, after the shift by one, give a chapter starting at page -1.
const int kBackCoverStartPage = -2;
// Compared like an ordinary number, unlike kAny: a staple row holding it matches only when the
// angle reads back as INT_MAX.
const int kAbsent = INT_MAX;
const int kAny = INT_MIN; // a column the row does not compare

// Edges of the image once orientation and 2-up are taken into account, not the ticket's reference
// edges. edge_none means the edge could not be resolved; no staple or punch row names it, so
// lookups that compare the edge then find no row.
enum ImageEdge { edge_none = 0, edge_left = 1, edge_right = 2, edge_top = 3, edge_bottom = 4 };
// These numbers are compared directly with the ticket's stitching-type, so they must not be
// renumbered.
enum StitchType { stitch_none = 1, stitch_corner = 2, stitch_saddle = 3, stitch_side = 4 };

// An open chapter end of -1 becomes the text "-1", which is how it appears in the page keys of the
// last chapter.
std::wstring decimal(long number) {
    return wide(std::to_string(number));
}

// Reads the first value without checking that the pack holds one. Code that has to skip a missing
// attribute uses firstInt and tests its result instead.
int intOf(const JobTicketSetting::AttrValuePack &pack) {
    return pack.getAsInteger(0).get();
}

} // namespace

// --- rule map --------------------------------------------------------------

JT2PSDConverterFinishing_MapImpl::JT2PSDConverterFinishing_MapImpl(JobTicketSetting *ticket)
    : m_ticket(ticket), m_root(ticket->getRootNode()) {}

JT2PSDConverterFinishing_MapImpl::~JT2PSDConverterFinishing_MapImpl() = default;

// Fetches the root again on each call, so the rules run against the ticket's current root rather
// than the one seen at construction. The count returned is the size of the whole map, including
// entries the caller had already put there.
std::size_t JT2PSDConverterFinishing_MapImpl::storeResults(ResultMap &result) {
    m_root = m_ticket->getRootNode();
    unit(result);
    outputTray(result);
    delivery(result);
    return result.size();
}

// The three rules test the same attribute for different texts, so at most one can match; another
// text leaves the unit unset.
void JT2PSDConverterFinishing_MapImpl::unit(ResultMap &result) {
    const auto units = [](const char *text, const wchar_t *value) {
        return Equalto("job-trimming-units",
                       SheafAttrValTypes::String(text, 0, SheafAttrValTypes::String::ABS_MAX_STR_LEN)) *
               SetNIMBIC(L"trimming_measurement_unit", value);
    };
    (units("Millimeters", L"mm") + units("Inches", L"inch") + units("Points", L"point"))
        ->activate(m_root.get(), &result);
}

void JT2PSDConverterFinishing_MapImpl::outputTray(ResultMap &result) {
    // Multiplication binds tighter than addition, so each Move, Exist and SetOutputTray chain is a
    // branch of its own. The four branches target the same "outputtray" item and differ in the
    // node they look at and the converter they name.
    const FilterPtr rule =
        Exist("job-output-bin-name") * SetOutputTray(L"outputtray", OutputTrayConverter::job) +
        Move("/job-folding") * Exist("folding-output-bin-name") *
            SetOutputTray(L"outputtray", OutputTrayConverter::folding) +
        Move("/job-trimming") * Exist("trimming-output-bin-name") *
            SetOutputTray(L"outputtray", OutputTrayConverter::trimming) +
        Move("/job-binding") * Exist("binding-output-bin-name") *
            SetOutputTray(L"outputtray", OutputTrayConverter::binding);
    rule->activate(m_root.get(), &result);
}

void JT2PSDConverterFinishing_MapImpl::delivery(ResultMap &result) {
    // Delivery codes split into two independent switches, for example 4 gives reverse order on and
    // stacking off. getFold reads the same codes: those with stacking off here (2 and 4) count as
    // face down there, and 3 and 5 as face up, so the two places must change together.
    const struct {
        int delivery;
        const wchar_t *reverse;
        const wchar_t *stacking;
    } rows[] = {{2, L"off", L"off"}, {5, L"off", L"on"}, {4, L"on", L"off"}, {3, L"on", L"on"}};
    // The codes are distinct, so at most one row applies; a code outside 2 to 5 sets neither item.
    for (const auto &row : rows) {
        const FilterPtr rule =
            Equalto("job-page-delivery", SheafAttrValTypes::NumericVal<int>(row.delivery)) *
            (SetNIMBIC(L"reverse_order", row.reverse) + SetNIMBIC(L"stacking", row.stacking));
        rule->activate(m_root.get(), &result);
    }
}

// --- converter ---------------------------------------------------------------

JT2PSDConverterFinishing::JT2PSDConverterFinishing(JobTicketSetting *ticket,
                                                   JobTicketImportSetting *store)
    : JT2PSDConverter(ticket, store), m_chapter_exists(false) {}

JT2PSDConverterFinishing::~JT2PSDConverterFinishing() = default;

// Runs the mapped rules first, then the chapter and exception settings, then the finishing of the
// job as a whole, all inside one guarded call.
void JT2PSDConverterFinishing::convertJT2PSD() {
    convertGuarded(L"JT2PSDConverterFinishing::convertJT2PSD", "JT2PSDConverterFinishing", [this] {
        convertByMap();
        convertExceptionFinishing();
        convertFinishing();
    });
}

// Rules write into a local map first, and its entries reach the store only after the whole rule
// set has run.
void JT2PSDConverterFinishing::convertByMap() {
    JT2PSDConverterFinishing_MapImpl rules(m_ticket);
    JT2PSDConverterFinishing_MapImpl::ResultMap result;
    rules.storeResults(result);
    for (const auto &entry : result)
        store(m_store, entry.first, entry.second);
}

void JT2PSDConverterFinishing::convertExceptionFinishing() {
    // Has to come first: it sets m_chapter_exists, and without that flag the next three calls
    // return at once.
    convertChapter();
    convertChapterStaple();
    convertChapterPunch();
    convertChapterFold();
    convertExceptionMarginAdgustment();
    convertExceptionFitPolicy();
    convertExceptionCentering();
}

// --- chapters ----------------------------------------------------------------

void JT2PSDConverterFinishing::getJobStartPages(std::vector<int> &firstPages,
                                                std::vector<int> &lastPages) {
    // Turns start pages into parallel lists of first and last pages. The ticket counts from 0 and
    // the results from 1, so starts 0, 4 and 9 give firsts 1, 5, 10 and lasts 4, 9, -1. With no
    // usable start page nothing is appended to either list.
    const JobTicketSetting::AttrValuePack starts =
        m_ticket->getParamAttrByAbsPath("/", "job-start-pages");
    // Ascending and once each: chapters in any other order would end before
    // they start.
    std::set<int> pages;
    for (unsigned long i = 0; i < starts.m_items.size(); ++i) {
        const int page = starts.getAsStartPage(i).getPage();
        if (page != kBackCoverStartPage) pages.insert(page);
    }
    bool first = true;
    for (int page : pages) {
        firstPages.push_back(page + 1);
        // A 0-based start equals the 1-based number of the page before it, so it closes the
        // previous chapter unchanged. The first start has no chapter before it to close.
        if (!first) lastPages.push_back(page);
        first = false;
    }
    // The last chapter has no following start, so -1 marks its end as open. This also keeps both
    // lists equally long, which the callers rely on when they index them together.
    if (!pages.empty()) lastPages.push_back(-1);
}

// Stores the bounds of each chapter and then looks for a page range that hasChapter accepts.
// Without start pages it returns early and m_chapter_exists stays as it was.
void JT2PSDConverterFinishing::convertChapter() {
    std::vector<int> firsts, lasts;
    getJobStartPages(firsts, lasts);
    if (firsts.empty()) return;
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const std::wstring first = decimal(firsts[i]), last = decimal(lasts[i]);
        storePage(m_store, E_SP_CHAPTER, first, last, L"psp_chapter_pagerange_start", first);
        // The open end stays "-1" in the key, but that number is not written as the value of the
        // item.
        storePage(m_store, E_SP_CHAPTER, first, last, L"psp_chapter_pagerange_end",
                  lasts[i] == -1 ? L"" : last);
    }
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    // One accepted range is enough, so the search stops as soon as the flag is set.
    for (unsigned long j = 0; j < ranges.size() && !m_chapter_exists; ++j)
        m_chapter_exists = hasChapter(ranges, j);
}

namespace {

// A chapter (a, b) inside a range (c, d); -1 is an open end.
bool chapterInRange(long a, long b, long c, long d) {
    // Chapter 5-9 lies in range 5-14 because 9 < 14, and in 1 to open because d is negative. An
    // open chapter fits only a range that is open too: -1 equals -1, while against 14 the test b
    // >= 0 fails.
    return a >= c && (b == d || (b >= 0 && (d < 0 || b < d)));
}

} // namespace

// Shared loop for staple, punch and fold. The caller names the child node that carries the
// finishing, the item to switch, whether lying inside the range is enough, and the action to run
// on a match.
void JT2PSDConverterFinishing::convertChapterFinishing(const char *child, const wchar_t *item,
                                                       const wchar_t *alsoOff, bool containment,
                                                       const ChapterAction &apply) {
    if (!m_chapter_exists) return;
    std::vector<int> firsts, lasts;
    getJobStartPages(firsts, lasts);
    const NodeHandles ranges = m_ticket->getObjPathByAbsPath("/job-page-ranges");
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const std::wstring first = decimal(firsts[i]), last = decimal(lasts[i]);
        // Written before any range is examined, so a chapter that no range matches ends up
        // explicitly off; a match then writes "on" under the same pages and item.
        storePage(m_store, E_SP_CHAPTER, first, last, item, L"off");
        if (alsoOff != nullptr) storePage(m_store, E_SP_CHAPTER, first, last, alsoOff, L"off");
        for (unsigned long j = 0; j < ranges.size(); ++j) {
            long c = 0, d = 0;
            getPages(ranges, j, "page-range-pages", c, d);
            const NodeHandles objects = m_ticket->getObjPathByRelPath(ranges[j], child);
            // The start pages leave the last chapter open; a finishing range
            // that begins within it says where it ends.
            long end = lasts[i];
            // With stapling, a last chapter from 10 to open and a range 5-14 give end 14, and the
            // chapter then passes as 10-14 inside 5-14. Punching and folding would need the range
            // to start at 10. The test d >= firsts[i] keeps a range that ends before the chapter
            // from closing it.
            if (end == -1 && d != -1 && (containment ? c <= firsts[i] : c == firsts[i]) &&
                d >= firsts[i])
                end = d;
            // Stapling takes every chapter inside the range; punching and
            // folding need the chapter's exact range.
            const bool takes = containment ? chapterInRange(firsts[i], end, c, d)
                                           : firsts[i] == c && end == d;
            // A range without this kind of finishing is passed over even if its pages fit, so a
            // later range can still supply it.
            if (objects.empty() || !takes) continue;
            // True only when the open end was closed above. The record keeps its "-1" key and just
            // its end item changes, here to 14 in the example.
            if (end != lasts[i])
                storePage(m_store, E_SP_CHAPTER, first, last, L"psp_chapter_pagerange_end",
                          decimal(end));
            // Passes the original last page, not the closed end, so the action writes under the
            // key convertChapter used; the closed end would address a different page pair.
            apply(firsts[i], lasts[i], c, d, objects);
            // The first fitting range wins, so a chapter gets its finishing from one range at
            // most.
            break;
        }
    }
}

// Stapling uses containment because one stapled range may span several chapters. The second item
// is reset to off along with the staple, and setChapterStaple turns it on where a chapter
// continues a set.
void JT2PSDConverterFinishing::convertChapterStaple() {
    convertChapterFinishing("page-range-stitching", L"psp_chapter_staple",
                            L"psp_chapter_addtopreviouschapter", true,
                            [this](long a, long b, long c, long d, const NodeHandles &objects) {
                                setChapterStaple(a, b, c, d, objects);
                            });
}

// For a range starting at page 5 with chapters at 5 and 10, the chapter at 5 opens the set and the
// one at 10 is marked as added to the previous chapter. m_staple is overwritten on each match, so
// it ends with the value of the last stapled chapter.
void JT2PSDConverterFinishing::setChapterStaple(long chapterFirst, long chapterLast, long rangeFirst,
                                                long /*rangeLast*/, const NodeHandles &stitching) {
    const std::wstring first = decimal(chapterFirst), last = decimal(chapterLast);
    storePage(m_store, E_SP_CHAPTER, first, last, L"psp_chapter_staple", L"on");
    m_staple.clear();
    getStaple(stitching, m_staple);
    // A chapter inside the stapled range continues the previous one's set.
    if (chapterFirst != rangeFirst)
        storePage(m_store, E_SP_CHAPTER, first, last, L"psp_chapter_addtopreviouschapter", L"on");
}

// Builds the action for punch and fold, which differ only in item, member and getter. The member
// is captured by reference and the item as a bare pointer, so both, and the converter itself, must
// outlive the returned function. As with stapling, the member keeps the value of the last matching
// chapter.
JT2PSDConverterFinishing::ChapterAction
JT2PSDConverterFinishing::markChapter(const wchar_t *item, std::wstring &member, Getter getter) {
    return [this, item, &member, getter](long a, long b, long, long, const NodeHandles &objects) {
        storePage(m_store, E_SP_CHAPTER, decimal(a), decimal(b), item, L"on");
        member.clear();
        (this->*getter)(objects, member);
    };
}

// No second item is reset here, and the chapter must cover the range exactly: chapter 5-9 takes
// the punching of range 5-9 but not of 5-14.
void JT2PSDConverterFinishing::convertChapterPunch() {
    convertChapterFinishing("page-range-hole-making", L"psp_chapter_punch", nullptr, false,
                            markChapter(L"psp_chapter_punch", m_punch, &JT2PSDConverterFinishing::getPunch));
}

// Same exact match as punching, with the result kept in m_fold.
void JT2PSDConverterFinishing::convertChapterFold() {
    convertChapterFinishing("page-range-folding", L"psp_chapter_fold", nullptr, false,
                            markChapter(L"psp_chapter_fold", m_fold, &JT2PSDConverterFinishing::getFold));
}

// --- exception pages -----------------------------------------------------------

namespace {

// The pages are already text because they serve purely as the key for storePage and the error
// calls.
struct ExceptionPage {
    JobTicketSetting::NodeHandle cell;
    std::wstring first;
    std::wstring last;
};

// The exception ranges that carry page cells, with their first page cell.
std::vector<ExceptionPage> exceptionPages(JT2PSDConverter &converter, JobTicketSetting *ticket) {
    std::vector<ExceptionPage> out;
    const JT2PSDConverter::NodeHandles ranges = ticket->getObjPathByAbsPath("/job-page-ranges");
    for (unsigned long j = 0; j < ranges.size(); ++j) {
        const JT2PSDConverter::NodeHandles cells =
            ticket->getObjPathByRelPath(ranges[j], "page-range-page-cells");
        // Cells are tested first since cells.front() below needs at least one. A range that
        // hasException rejects is left out even when it has cells.
        if (cells.empty() || !converter.hasException(ranges, j)) continue;
        long c = 0, d = 0;
        converter.getPages(ranges, j, "page-range-pages", c, d);
        out.push_back({cells.front(), decimal(c), decimal(d)});
    }
    return out;
}

} // namespace

// Writes front and back image shifts for each exception range, each in points, millimetres and
// inches, since the items exist once per unit.
void JT2PSDConverterFinishing::convertExceptionMarginAdgustment() {
    const struct {
        const char *attribute;
        const wchar_t *item; // without its unit
    } shifts[] = {{"page-cell-image-shift-front-x", L"exception_shift_x_front"},
                  {"page-cell-image-shift-front-y", L"exception_shift_y_front"},
                  {"page-cell-image-shift-back-x", L"exception_shift_x_back"},
                  {"page-cell-image-shift-back-y", L"exception_shift_y_back"}};
    for (const ExceptionPage &page : exceptionPages(*this, m_ticket)) {
        const auto put = [&](const std::wstring &item, const std::wstring &value) {
            storePage(m_store, E_SP_EXCEPTION, page.first, page.last, item, value);
        };
        put(L"exception_shift_sameforbothsides", L"off");
        // The indexes rely on the order of the table above: 0 is front x and 2 is back x.
        const bool frontX = !m_ticket->getParamAttrByRelPath(page.cell, shifts[0].attribute).m_items.empty();
        const bool backX = !m_ticket->getParamAttrByRelPath(page.cell, shifts[2].attribute).m_items.empty();
        put(L"exception_image_shift", frontX || backX ? L"on" : L"off");
        put(L"exception_shift_sameforbothsides", L"off");
        if (!frontX && !backX) continue;
        for (const auto &shift : shifts) {
            double points = 0;
            // A shift the cell does not carry is skipped on its own, so the other sides and
            // directions are still written.
            if (!firstDouble(m_ticket->getParamAttrByRelPath(page.cell, shift.attribute), points)) continue;
            const std::wstring item = shift.item;
            const boost::shared_ptr<MagnificationMap> magnification = MagnificationMap::getInstance();
            // The ticket value is taken as points: 72 gives 72 points, about 25.4 mm and 1 inch.
            // Each result then goes through the magnification under its full item name, unit
            // suffix included, so the name passed there must match the one stored.
            put(item + L"_point", magnification->multilplyMagnification(item + L"_point", points));
            put(item + L"_mm", magnification->multilplyMagnification(item + L"_mm", points / kPointsPerMm));
            put(item + L"_inch",
                magnification->multilplyMagnification(item + L"_inch", points / kPointsPerInch));
        }
    }
}

// A range whose cell has no fit policy gets no entry at all, while an unknown code is reported and
// marks the item as an error for those pages.
void JT2PSDConverterFinishing::convertExceptionFitPolicy() {
    const CodeRow policies[] = {{1, L"fittoprintsize"}, {2, L"reducetoprintsize"}, {3, L"off"}};
    for (const ExceptionPage &page : exceptionPages(*this, m_ticket)) {
        int policy = 0;
        if (!firstInt(m_ticket->getParamAttrByRelPath(page.cell, "page-cell-fit-policy"), policy)) continue;
        if (const wchar_t *value = lookupCode(policies, policy)) {
            storePage(m_store, E_SP_EXCEPTION, page.first, page.last, L"exception_reduce_enlarge", value);
            continue;
        }
        valueError(L"JT2PSDConverterFinishing::convertExceptionFitPolicy", __LINE__,
                   "page-cell-fit-policy", std::to_string(policy));
        m_store->setErrorSpecialPagesItem(E_SP_EXCEPTION, page.first, page.last,
                                          L"exception_reduce_enlarge");
    }
}

// Both positions must be present, and just two pairs are accepted: x 3 with y 1 is off, x 2 with y
// 2 is on. A mixed pair such as x 2 with y 1 is an error.
void JT2PSDConverterFinishing::convertExceptionCentering() {
    const int kLeft = 3, kBottom = 1, kCenter = 2;
    for (const ExceptionPage &page : exceptionPages(*this, m_ticket)) {
        int x = 0, y = 0;
        if (!firstInt(m_ticket->getParamAttrByRelPath(page.cell, "page-cell-fit-policy-position-x"), x) ||
            !firstInt(m_ticket->getParamAttrByRelPath(page.cell, "page-cell-fit-policy-position-y"), y))
            continue;
        const wchar_t *value = x == kLeft && y == kBottom ? L"off" : x == kCenter && y == kCenter ? L"on" : nullptr;
        if (value != nullptr) {
            storePage(m_store, E_SP_EXCEPTION, page.first, page.last, L"exception_centering", value);
            continue;
        }
        const wchar_t *function = L"JT2PSDConverterFinishing::convertExceptionCentering";
        // Neither position is wrong by itself when the pair does not fit, so both are reported
        // before the item is marked once.
        valueError(function, __LINE__, "page-cell-fit-policy-position-x", std::to_string(x));
        valueError(function, __LINE__, "page-cell-fit-policy-position-y", std::to_string(y));
        m_store->setErrorSpecialPagesItem(E_SP_EXCEPTION, page.first, page.last, L"exception_centering");
    }
}

// --- lookups -----------------------------------------------------------------

void JT2PSDConverterFinishing::getImageBindingEdge(int referenceEdge, int &imageEdge) {
    // Per reference edge 1 to 4: portrait, portrait 2-up, landscape,
    // landscape 2-up.
    static const int table[4][4] = {{edge_bottom, edge_right, edge_left, edge_bottom},
                                    {edge_left, edge_bottom, edge_top, edge_left},
                                    {edge_right, edge_top, edge_bottom, edge_right},
                                    {edge_top, edge_left, edge_right, edge_top}};
    // Set before the checks so that callers get edge_none, not a stale edge, when the reference
    // edge is outside 1 to 4 or the orientation is neither portrait nor landscape.
    imageEdge = edge_none;
    const bool portrait = m_orientation == nimbic::orientation::portrait;
    if (referenceEdge < 1 || referenceEdge > 4 || (!portrait && m_orientation != nimbic::orientation::landscape))
        return;
    // Orientation picks the column pair and 2-up the column within it. Reference edge 2 in
    // landscape without 2-up reads table[1][2], edge_top; with 2-up it reads table[1][3],
    // edge_left. Other n-up counts use the same column as 1-up.
    imageEdge = table[referenceEdge - 1][(portrait ? 0 : 2) + (m_common_nup == 2 ? 1 : 0)];
}

// Finds the staple name from type, count, angle and image edge of the first node. An empty result
// means there was no node or no known combination; "none" stitching gives the explicit off value
// instead.
void JT2PSDConverterFinishing::getStaple(const NodeHandles &nodes, std::wstring &value) {
    value.clear();
    if (nodes.empty()) return;
    const int type = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-type"));
    if (type == stitch_none) {
        value = nimbic::staple::off;
        return;
    }
    const int count = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-count"));
    const int angle = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-angle"));
    int edge = edge_none;
    getImageBindingEdge(intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-reference-edge")),
                        edge);
    // Rows point at the named constants, so the text is copied out only for the row that matches.
    // Angles 45 and 135 give the same slanted staple on a given edge.
    static const struct {
        int type, count, angle, edge;
        const std::wstring *value;
    } rows[] = {
        {stitch_corner, 1, kAbsent, edge_left, &nimbic::staple::topleft},
        {stitch_corner, 1, kAbsent, edge_top, &nimbic::staple::topright},
        {stitch_corner, 1, 45, edge_left, &nimbic::staple::topleftslant},
        {stitch_corner, 1, 135, edge_left, &nimbic::staple::topleftslant},
        {stitch_corner, 1, 135, edge_top, &nimbic::staple::toprightslant},
        {stitch_corner, 1, 45, edge_top, &nimbic::staple::toprightslant},
        {stitch_side, 2, kAny, edge_top, &nimbic::staple::_2attop},
        {stitch_side, 2, kAny, edge_left, &nimbic::staple::_2atleft},
        {stitch_saddle, kAny, kAny, kAny, &nimbic::staple::_2atcenter},
    };
    for (const auto &row : rows) {
        if (row.type != type) continue;
        // Saddle stitching matches on type alone, whatever the count or edge. Side stitching
        // ignores the angle, and corner stitching compares all columns. The kAny entries are never
        // compared, because these conditions skip them.
        const bool matches = row.type == stitch_saddle ||
                             (row.count == count && row.edge == edge &&
                              (row.type == stitch_side || row.angle == angle));
        if (!matches) continue;
        value = *row.value;
        return;
    }
    // Corner staples at 0 or 90 degrees are not in the table, as their name also depends on
    // orientation and n-up. Other unmatched input comes back from there empty.
    getStapleWithAngle(nodes, value);
}

// Reads the node again instead of taking the values from getStaple, so it can be called by itself.
void JT2PSDConverterFinishing::getStapleWithAngle(const NodeHandles &nodes, std::wstring &value) {
    value.clear();
    if (nodes.empty()) return;
    const int type = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-type"));
    const int count = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-count"));
    const int angle = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-angle"));
    int edge = edge_none;
    getImageBindingEdge(intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "stitching-reference-edge")),
                        edge);
    const bool portrait = m_orientation == nimbic::orientation::portrait;
    const bool landscape = m_orientation == nimbic::orientation::landscape;
    const int nup = m_common_nup;
    const bool knownNup = nup == 1 || nup == 2 || nup == 4 || nup == 9 || nup == 16;
    // Beyond this point the staple is a single corner staple at the left or top edge, at 0 or 90
    // degrees, with a known layout. The two-way choices below depend on that.
    if (type != stitch_corner || count != 1 || (edge != edge_left && edge != edge_top) ||
        (angle != 0 && angle != 90) || !(portrait || landscape) || !knownNup)
        return;
    // The angle that counts as horizontal is 0 for portrait and 90 for landscape, and 2-up swaps
    // the two. Portrait 2-up therefore has 90 here, so a left-edge staple at 90 is topleft
    // horizontal and one at 0 is vertical. Layouts 4, 9 and 16 behave like 1-up.
    const int horizontal = (portrait && nup != 2) || (landscape && nup == 2) ? 0 : 90;
    if (edge == edge_left)
        value = angle == horizontal ? nimbic::staple::toplefthorizontal : nimbic::staple::topleftvertical;
    else
        value = angle == horizontal ? nimbic::staple::toprighthorizontal : nimbic::staple::toprightvertical;
}

// Works like getStaple: empty for no node or no matching row, and an explicit off value for a
// count of 0. Right and bottom image edges have no row, so they give an empty result without an
// error.
void JT2PSDConverterFinishing::getPunch(const NodeHandles &nodes, std::wstring &value) {
    value.clear();
    if (nodes.empty()) return;
    const int count = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "hole-making-count"));
    if (count == 0) {
        value = nimbic::punch::off;
        return;
    }
    const int spacing = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "hole-making-spacing"));
    int edge = edge_none;
    getImageBindingEdge(intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "hole-making-reference-edge")),
                        edge);
    static const struct {
        int count, spacing, edge;
        const std::wstring *value;
    } rows[] = {
        {2, kAny, edge_left, &nimbic::punch::_2atleft},   {2, kAny, edge_top, &nimbic::punch::_2attop},
        {3, kAny, edge_left, &nimbic::punch::_3atleft},   {3, kAny, edge_top, &nimbic::punch::_3attop},
        {4, 1, edge_left, &nimbic::punch::_4atleft},      {4, 1, edge_top, &nimbic::punch::_4attop},
        {4, 2, edge_left, &nimbic::punch::_4atleft},      {4, 2, edge_top, &nimbic::punch::_4attop},
        {-1, kAny, edge_left, &nimbic::punch::multiatleft}, {-1, kAny, edge_top, &nimbic::punch::multiattop},
    };
    for (const auto &row : rows) {
        // Spacing matters for four holes alone, where 1 and 2 are accepted and lead to the same
        // name. A count of -1 selects the multi-hole names.
        if (row.count != count || row.edge != edge || (row.count == 4 && row.spacing != spacing)) continue;
        value = *row.value;
        return;
    }
}

// An unlisted folding type leaves the value empty without an error; "None" gives the explicit off
// value.
void JT2PSDConverterFinishing::getFold(const NodeHandles &nodes, std::wstring &value) {
    value.clear();
    if (nodes.empty()) return;
    const std::string type = m_ticket->getParamAttrByRelPath(nodes.front(), "folding-type").getAsString(0).str();
    if (type == "None") {
        value = nimbic::fold::off;
        return;
    }
    const int reference = intOf(m_ticket->getParamAttrByRelPath(nodes.front(), "folding-reference-edge"));
    int edge = edge_none;
    getImageBindingEdge(reference, edge);
    // The one type here whose name depends on the image edge. On failure the error carries the
    // ticket's own reference edge, not the converted one.
    if (type == "F6-7") {
        if (edge == edge_bottom)
            value = nimbic::fold::z_fold_bottom;
        else if (edge == edge_right)
            value = nimbic::fold::z_fold_right;
        else
            valueError(L"JT2PSDConverterFinishing::getFold", __LINE__, "folding-reference-edge",
                       std::to_string(reference));
        return;
    }
    static const struct {
        const char *type;
        const std::wstring *faceDown;
        const std::wstring *faceUp;
    } rows[] = {
        {"F4-2", &nimbic::fold::halffold_print_inside, &nimbic::fold::halffold_print_outside},
        {"F6-4", &nimbic::fold::letter_fold_in_inside_right_top, &nimbic::fold::letter_fold_in_outside_right_top},
        {"F6-2", &nimbic::fold::letter_fold_out_right_top, &nimbic::fold::letter_fold_out_left_bottom},
        {"F8-1", &nimbic::fold::double_parallel_inside_right_top,
         &nimbic::fold::double_parallel_outside_left_bottom},
        {"F8-4", &nimbic::fold::gate_fold_print_inside, &nimbic::fold::gate_fold_print_outside},
    };
    // For the remaining types the name depends on which way the sheets are delivered, taken from
    // the job as a whole and not from the node. F4-2 with delivery 4 gives the half fold printed
    // inside, with 5 the one printed outside.
    const int delivery = intOf(m_ticket->getParamAttrByAbsPath("/", "job-page-delivery"));
    const bool faceDown = delivery == 2 || delivery == 4;
    const bool faceUp = delivery == 3 || delivery == 5;
    for (const auto &row : rows) {
        if (type != row.type) continue;
        // A delivery code outside 2 to 5 sets neither flag, so the value stays empty even though
        // the type was found.
        if (faceDown) value = *row.faceDown;
        if (faceUp) value = *row.faceUp;
        return;
    }
}

} // namespace nimbic_engine
