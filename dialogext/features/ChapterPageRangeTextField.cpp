/*
 * Checks the chapter start pages typed by the user and stores them in a normal form.
 * shouldCloseSuperView refuses to close on a wrong entry, then asks the base class, and only after
 * both agree writes the ordered list, with page 1 in front, to the settings database.
 */
#include "features/PageRangeInputs.h"

#include "features/UserInputPages.h"
#include "model/TextSplit.h"

#include <algorithm>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_ChapterPageRangeTextField>("QV27T4W8_CLS_ChapterPageRangeTextField"), true);
} // namespace

QV27T4W8_CLS_ChapterPageRangeTextField::QV27T4W8_CLS_ChapterPageRangeTextField() {
    declareClass("QV27T4W8_CLS_ChapterPageRangeTextField");
}

bool QV27T4W8_CLS_ChapterPageRangeTextField::shouldCloseSuperView() {
    if (VH_showErrorMessageForPageRange(stringValue(), "wrn_chapter_page_numbers_blank", "wrn_chapter_page_numbers_format",
                                        "wrn_chapter_page_numbers_format", "wrn_chapter_page_numbers_range"))
        return false;
    if (!QV27T4W8_CLS_RangeOfPagesTextField::shouldCloseSuperView()) return false;
    const std::string stored = VH_addPage1ToRange(stringValue());
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(stored, stored), itemName_);
    return true;
}

std::string QV27T4W8_CLS_ChapterPageRangeTextField::VH_addPage1ToRange(const std::string &text) {
    std::string compact = replaceAll(trimMarks(text, {" ", ","}), " ", "");
    std::vector<std::string> pieces;
    // Repeats are dropped by their text, the first one staying. "5,3,5" becomes 5 and 3, is sorted
    // to 3 and 5, and comes out as "1,3,5" because the first piece is not "1".
    for (const auto &piece : splitString(compact, ","))
        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(piece);
    std::stable_sort(pieces.begin(), pieces.end(), [](const std::string &a, const std::string &b) {
        return QV27T4W8_CLS_UserInputPages::VH_numberOfString(a) < QV27T4W8_CLS_UserInputPages::VH_numberOfString(b);
    });
    std::string out = !pieces.empty() && pieces.front() == "1" ? "" : "1,";
    for (const auto &piece : pieces) out += piece + ",";
    return trimMarks(out, {" ", ","});
}
