/*
 * Turns the rotation items of a job into sheaf rotation codes and decides whether finishing calls
 * for an extra half turn. The constructor keeps copies of the orientation and N-up texts;
 * initAdditionalRotation must then run before the setters and adjusters, because the flag they
 * depend on is false until it does. Once raised, the flag adds 180 degrees to the rotations
 * written, negates margin offsets and swaps the presentation order for its counterpart.
 */
#include "Rotation.h"

#include "ConvertToMac.h"
#include "ExportSupport.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "ReferenceItem.h"

namespace nimbic_engine {

namespace {

const wchar_t kUseJobSetting[] = L"use_job_setting";
const wchar_t kOn[] = L"on";
const wchar_t kPortrait[] = L"portrait";
const wchar_t kTwoUp[] = L"2_up";

// Folds that put the fold edge where only a turned job can reach it.
const wchar_t *const kTurningFolds[] = {
    L"z_fold_left",
    L"letter_fold-in_inside_left_bottom",
    L"letter_fold-in_outside_left_bottom",
    L"letter_fold-out_right_top",
    L"double_parallel_inside_left_bottom",
    L"double_parallel_outside_right_top",
};

struct DegreeRow {
    const wchar_t *value;
    int degrees;
};

const DegreeRow kDegrees[] = {
    {L"degree_0", 0}, {L"degree_90", 90}, {L"degree_180", 180}, {L"degree_270", 270}};

struct RotationCode {
    int degrees;
    sheaf_rotation_t code;
};

// Rotate0 for anything that is not a quarter turn.
const RotationCode kRotationCodes[] = {{90, 2}, {180, 3}, {270, 4}};
const sheaf_rotation_t kRotate0 = 1;

// Each presentation order and its counterpart on a turned sheet.
const sheaf_presentation_direction_t kTurnedOrder[][2] = {{1, 8}, {3, 6}, {2, 7}, {4, 5}};

void copyItemText(wchar_t *buffer, const std::wstring &text) {
    wcscpy_s(buffer, JobIF::ITEM_BUFFER_SIZE, text.substr(0, JobIF::ITEM_BUFFER_SIZE - 1).c_str());
}

} // namespace

Rotation::Rotation(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
                   boost::shared_ptr<ReferenceItem> reference)
    : status_(status), items_(items), reference_(reference),
      orientation_(new wchar_t[JobIF::ITEM_BUFFER_SIZE]()),
      commonNup_(new wchar_t[JobIF::ITEM_BUFFER_SIZE]()), additionalRotation_(false) {
    // Read once here: the layout rules compare these copies, so a later change of either item does
    // not reach them.
    copyItemText(orientation_.get(), item(L"orientation"));
    reference_->getCommonNupSetting(commonNup_.get());
}

Rotation::~Rotation() = default;

std::wstring Rotation::item(const std::wstring &name) {
    return readItem(*items_, name, L"Rotation", __LINE__);
}

// The flag is only raised here, never cleared, so a second call cannot take the half turn back.
// The booklet rule looks at layouttype and can raise it whatever the finishing type is.
void Rotation::initAdditionalRotation() {
    const std::wstring finishing = item(L"finishingtype");
    const std::wstring layout = item(L"layouttype");
    if (finishing == L"standard" && checkFinishingTypeStandard()) additionalRotation_ = true;
    if (finishing == L"perfectbind" && getRotationInfoFromPerfectBind()) additionalRotation_ = true;
    if (finishing == L"ringbind" && getRotationInfoFromRingBind()) additionalRotation_ = true;
    if (layout == L"booklet" && getRotationInfoFromBooklet()) additionalRotation_ = true;
    // Chapter finishing takes the job-level values; every chapter sees the
    // same ones, so one pass decides.
    if (!additionalRotation_ && reference_->getNumberOfChapter() > 0 &&
        (getRotationInfoFromStaple() || getRotationInfoFromPunch() || getRotationInfoFromFolding()))
        additionalRotation_ = true;
}

bool Rotation::isAdditionalRotation180() const {
    return additionalRotation_;
}

// Staple, punch and fold count here only when finishing applies to the whole job, which includes
// "chapter" with a chapter count of 0.
bool Rotation::checkFinishingTypeStandard() {
    const std::wstring per = item(L"applyfinishingper");
    const bool perJob =
        per == L"job" || (per == L"chapter" && reference_->getNumberOfChapter() == 0);
    return perJob && (getRotationInfoFromStaple() || getRotationInfoFromPunch() ||
                      getRotationInfoFromFolding());
}

// An exclusive or: portrait alone or 2-up alone gives true, both or neither gives false. Portrait
// with 1up is turned, portrait with 2_up is not.
bool Rotation::turnedByLayout() const {
    const bool portrait = std::wstring(orientation_.get()) == kPortrait;
    const bool twoUp = std::wstring(commonNup_.get()) == kTwoUp;
    return portrait != twoUp;
}

bool Rotation::getRotationInfoFromPerfectBind() {
    return item(L"perfectbind_position") == L"righttopedge" && turnedByLayout();
}

bool Rotation::getRotationInfoFromRingBind() {
    const std::wstring ring = item(L"ring_finishing");
    return (ring == L"rightortop" || ring == L"rightortoppunchonly") && turnedByLayout();
}

// Unlike the perfect and ring binding rules, this one looks at the orientation alone and ignores
// the N-up text.
bool Rotation::getRotationInfoFromBooklet() {
    return item(L"_bookletcover_bookbinding_position") == L"right_top_binding" &&
           std::wstring(orientation_.get()) == kPortrait;
}

bool Rotation::getRotationInfoFromStaple() {
    return item(L"staple") == L"2atright";
}

// Matches "right" anywhere in the value, so several punch settings count, whereas the staple rule
// needs one exact text.
bool Rotation::getRotationInfoFromPunch() {
    return item(L"punch").find(L"right") != std::wstring::npos;
}

bool Rotation::getRotationInfoFromFolding() {
    const std::wstring fold = item(L"fold");
    for (const wchar_t *turning : kTurningFolds)
        if (fold == turning) return true;
    return false;
}

// The prefix is joined straight to the item names, so it must bring its own separator.
bool Rotation::getExPostPrintValue(const std::wstring &prefix) {
    return item(prefix + L"punch") == kOn || item(prefix + L"staple") == kOn ||
           item(prefix + L"fold") == kOn;
}

// A text without a row counts as 0 degrees. The remainder brings the sum back into one turn: with
// the half turn, degree_270 gives 450 and so 90, and degree_180 gives 360 and so 0.
int Rotation::getRotationValue(const std::wstring &value) const {
    int degrees = 0;
    for (const DegreeRow &row : kDegrees)
        if (value == row.value) degrees = row.degrees;
    if (additionalRotation_) degrees += 180;
    return degrees % 360;
}

void Rotation::setRotationPrintAttribute(const std::wstring &, sheaf_int_object_s *&object,
                                         const char *attribute, const std::wstring &value) {
    // The job setting is followed by writing nothing, which leaves the attribute of the object
    // untouched.
    if (value == kUseJobSetting) return;
    const int degrees = getRotationValue(value);
    sheaf_rotation_t code = kRotate0;
    // 0 degrees has no row and keeps kRotate0. With the half turn, degree_90 becomes 270 and gets
    // code 4.
    for (const RotationCode &row : kRotationCodes)
        if (row.degrees == degrees) code = row.code;
    items_->_SHEAF_setIntegerAttribute(object, attribute, code, __FILE__,
                                       L"Rotation::setRotationPrintAttribute", __LINE__);
}

void Rotation::setJobRotation(sheaf_int_object_s *&object, const char *attribute) {
    setRotationPrintAttribute(L"", object, attribute, item(L"rotation"));
}

void Rotation::setExRotation(std::wstring prefix, sheaf_int_object_s *&object,
                             const char *attribute, bool &follows) {
    const std::wstring rotation = item(prefix + L"rotation");
    // An object follows the job only if it has no punch, staple or fold of its own; follows then
    // tells the caller that no rotation was written.
    follows = rotation == kUseJobSetting && !getExPostPrintValue(prefix);
    if (!follows) setRotationPrintAttribute(prefix, object, attribute, rotation);
}

// Flips the sign in place, so it must run once per offset; a second call would undo the first.
void Rotation::offsetMarginAdjustment(double &offset) const {
    if (additionalRotation_) offset = -offset;
}

void Rotation::setPageOrderIn180RotatedCase(sheaf_presentation_direction_t &direction) const {
    if (!additionalRotation_) return;
    // The pairs are read both ways, so the return after a swap is needed: without it 1 would
    // become 8 and the second test would turn it back into 1. A direction found in no pair stays
    // as it is.
    for (const auto &pair : kTurnedOrder) {
        if (direction == pair[0]) {
            direction = pair[1];
            return;
        }
        if (direction == pair[1]) {
            direction = pair[0];
            return;
        }
    }
}

} // namespace nimbic_engine
