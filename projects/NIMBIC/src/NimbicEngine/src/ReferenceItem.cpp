/*
 * Answers job-wide questions from the raw item texts of JobIF: the edge the job turns on, the N-up
 * layout, per-job or per-chapter finishing and the chapter count. These answers are worked out on
 * first request and cached in members whose start value means not read yet, so an item changed
 * later is not seen once its answer is cached. The N-up number is derived from the cached N-up
 * text, and the finishing choice also depends on the chapter count.
 */
#include "ReferenceItem.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"

#include <algorithm>
#include <cwchar>

namespace nimbic_engine {

namespace {

const int kNotKnown = 0;
// Zero is a real chapter count, so the unread mark has to lie outside the counts.
const int kChaptersNotRead = -1;
const int kLongEdge = 1;
const int kShortEdge = 2;
const int kPerJob = 1;
const int kPerChapter = 2;

struct NupRow {
    const wchar_t *text;
    int number;
};

const NupRow kNupNumbers[] = {
    {L"1up", 1}, {L"2_up", 2}, {L"4_up", 4}, {L"9_up", 9}, {L"16_up", 16},
};

// Gang-up "side_by_side" values and the N-up texts they stand for.
const NupRow kSideBySide[] = {
    {L"side_2-up", 2},
    {L"side_4-up", 4},
    {L"side_9-up", 9},
    {L"side_16-up", 16},
};

const wchar_t *nupTextOf(int number) {
    for (const NupRow &row : kNupNumbers)
        if (row.number == number) return row.text;
    return L"1up";
}

// std::wstring::copy writes no terminator, so the length is capped one short to leave room for it.
// The buffer must hold ITEM_BUFFER_SIZE characters.
void copyText(wchar_t *buffer, const std::wstring &text) {
    const std::size_t length = std::min<std::size_t>(text.size(), JobIF::ITEM_BUFFER_SIZE - 1);
    text.copy(buffer, length);
    buffer[length] = L'\0';
}

} // namespace

ReferenceItem::ReferenceItem(boost::shared_ptr<JobIF> items)
    : nupNumber_(kNotKnown), items_(items), chapters_(kChaptersNotRead), jobAxis_(kNotKnown),
      finishingPer_(kNotKnown) {}

ReferenceItem::~ReferenceItem() = default;

int ReferenceItem::getNarrowWidePaperType() {
    return 0;
}

int ReferenceItem::getJobAxis() {
    if (jobAxis_ != kNotKnown) return jobAxis_;
    const wchar_t *function = L"ReferenceItem::getJobAxis";
    const std::wstring duplex = readItem(*items_, L"duplex", function, __LINE__);
    // Without duplex there is no flip to ask about, so the oneside item gives the edge.
    if (duplex == L"off") {
        const std::wstring oneSide = readItem(*items_, L"oneside", function, __LINE__);
        jobAxis_ = (oneSide == L"back_shortedge" || oneSide == L"front_shortedge") ? kShortEdge
                                                                                   : kLongEdge;
    } else {
        jobAxis_ = twoSidedSides(duplex) == kTwoSidedFlipY ? kLongEdge : kShortEdge;
    }
    return jobAxis_;
}

void ReferenceItem::getCommonNupSetting(wchar_t *buffer) {
    // Filled locally and moved into the cache only when complete, so a read that throws leaves
    // nupText_ empty and the next call starts again.
    if (!nupText_) {
        std::unique_ptr<wchar_t[]> text(new wchar_t[JobIF::ITEM_BUFFER_SIZE]());
        copyText(text.get(), L"1up");
        const wchar_t *function = L"ReferenceItem::getCommonNupSetting";
        const std::wstring layout = readItem(*items_, L"layouttype", function, __LINE__);
        if (layout == L"standard") {
            const std::wstring nup = readItem(*items_, L"n_up", function, __LINE__);
            if (nup != L"1up") copyText(text.get(), nup);
        } else if (layout == L"booklet") {
            copyText(text.get(), L"2_up");
        } else if (layout == L"gangup") {
            getGangUpNupSetting(text.get());
        }
        nupText_ = std::move(text);
    }
    // A null buffer only fills the cache, which is how getCommonNupSettingInt calls it.
    if (buffer != nullptr) wcscpy_s(buffer, JobIF::ITEM_BUFFER_SIZE, nupText_.get());
}

// Leaves the buffer as it is when side_by_side matches no row, so the 1up put there by the caller
// stands. Otherwise side_4-up finds the number 4, which nupTextOf turns into 4_up.
void ReferenceItem::getGangUpNupSetting(wchar_t *buffer) {
    const wchar_t *function = L"ReferenceItem::getGangUpNupSetting";
    if (readItem(*items_, L"ganguptype", function, __LINE__) == L"speed") {
        copyText(buffer, L"2_up");
        return;
    }
    const std::wstring side = readItem(*items_, L"side_by_side", function, __LINE__);
    for (const NupRow &row : kSideBySide)
        if (side == row.text) {
            copyText(buffer, nupTextOf(row.number));
            return;
        }
}

int ReferenceItem::getCommonNupSettingInt() {
    if (nupNumber_ != kNotKnown) return nupNumber_;
    if (!nupText_) getCommonNupSetting(nullptr);
    nupNumber_ = getNupNumber(nupText_.get());
    return nupNumber_;
}

int ReferenceItem::getNupNumber(const wchar_t *text) {
    if (text == nullptr) return 0;
    for (const NupRow &row : kNupNumbers)
        if (std::wcscmp(text, row.text) == 0) return row.number;
    return 0;
}

int ReferenceItem::getFinishingPerType() {
    if (finishingPer_ != kNotKnown) return finishingPer_;
    const std::wstring per =
        readItem(*items_, L"applyfinishingper", L"ReferenceItem::getFinishingPerType", __LINE__);
    // Chapter finishing needs at least one chapter: "chapter" with a count of 0 gives kPerJob.
    finishingPer_ = (per == L"chapter" && getNumberOfChapter() > 0) ? kPerChapter : kPerJob;
    return finishingPer_;
}

int ReferenceItem::getNumberOfChapter() {
    if (chapters_ != kChaptersNotRead) return chapters_;
    const std::wstring count =
        readItem(*items_, L"chapter_number", L"ReferenceItem::getNumberOfChapter", __LINE__);
    // _wtoi gives 0 for empty or non-numeric text, which then reads as a job without chapters.
    chapters_ = _wtoi(count.c_str());
    return chapters_;
}

} // namespace nimbic_engine
