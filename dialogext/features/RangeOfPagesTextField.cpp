/*
 * Checks a typed page list when the window is about to close and stores it in a uniform form. The
 * text is parsed into ranges; any errors are gathered into one alert, which keeps the window open.
 * A valid list is stripped of duplicates and sorted unless it must keep its typed order, merged if
 * asked, and written back as text to the settings item. A range is a first page and a length,
 * where length 0 means an open end such as "8-".
 */
#include "features/PageRangeInputs.h"

#include "controls/InputCheckTextField.h"
#include "controls/MORVLocalizer.h"
#include "features/UserInputPages.h"

#include <algorithm>
#include <cstdio>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_RangeOfPagesTextField>("QV27T4W8_CLS_RangeOfPagesTextField"), true);

bool holds(const std::vector<int> &errors, int code) {
    return std::find(errors.begin(), errors.end(), code) != errors.end();
}
} // namespace

QV27T4W8_CLS_RangeOfPagesTextField::QV27T4W8_CLS_RangeOfPagesTextField() {
    declareClass("QV27T4W8_CLS_RangeOfPagesTextField");
    // The helpers receive the member by reference, and the closures refer to that member itself,
    // so they stay valid after the helper returns.
    auto flag = [this](const char *key, bool &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toBool(); },
                     [&field] { return platform::Value(field); });
    };
    auto text = [this](const char *key, std::string &field) {
        addAttribute(key, [&field](const platform::Value &v) { field = v.toString(); },
                     [&field] { return platform::Value(field); });
    };
    flag("merge", merge_);
    flag("registerFromLeft", registerFromLeft_);
    text("wrnEmpty", wrnEmpty_);
    text("wrnReversed", wrnReversed_);
    text("wrnInvalidImput", wrnInvalidImput_);
    text("wrnOutOfRange", wrnOutOfRange_);
}

bool QV27T4W8_CLS_RangeOfPagesTextField::shouldCloseSuperView() {
    // A disabled field never blocks closing, and its stored value is left as it is.
    if (!isEnabled()) return true;
    const std::string text = stringValue();
    if (VH_showErrorMessageForPageRange(text, wrnEmpty_, wrnReversed_, wrnInvalidImput_, wrnOutOfRange_)) return false;
    const std::string cleaned = VH_cleanPageRange(text);
    // Reached only after the check has passed, so a list with errors never replaces the stored
    // one. The cleaned text serves as both value and display text.
    if (capsDB_) capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(cleaned, cleaned), itemName_);
    return true;
}

bool QV27T4W8_CLS_RangeOfPagesTextField::VH_showErrorMessageForPageRange(const std::string &text,
                                                                       const std::string &wrnEmpty,
                                                                       const std::string &wrnReversed,
                                                                       const std::string &wrnInvalidInput,
                                                                       const std::string &wrnOutOfRange) {
    std::string message;
    const std::string min = "1";
    const std::string max = std::to_string(QV27T4W8_CLS_UserInputPages::kLastPage);
    if (text.empty()) {
        message = lookupText(wrnEmpty) + "\n";
    } else {
        QV27T4W8_CLS_UserInputPages parsed(text);
        const auto &errors = parsed.parseErrors();
        if (holds(errors, QV27T4W8_CLS_UserInputPages::kReversedRange)) message += lookupText(wrnReversed) + "\n";
        if (holds(errors, QV27T4W8_CLS_UserInputPages::kMalformed)) message += lookupText(wrnInvalidInput) + "\n";
        // The same sentence with the limits 1 and kLastPage serves for pages above and below the
        // allowed range.
        const std::string outOfRange = QV27T4W8_CLS_MORVLocalizer::localizedMessage(wrnOutOfRange, min, max) + "\n";
        if (holds(errors, QV27T4W8_CLS_UserInputPages::kTooLarge)) message += outOfRange;
        if (holds(errors, QV27T4W8_CLS_UserInputPages::kTooSmall)) message += outOfRange;
        // Catches text that yields no range although the parser reported no error, so that an
        // empty result is not stored.
        if (errors.empty() && parsed.pageRanges().empty()) message += lookupText(wrnInvalidInput) + "\n";
    }
    if (message.empty()) return false;
    showWarningAlert(message);
    return true;
}

std::string QV27T4W8_CLS_RangeOfPagesTextField::VH_cleanPageRange(const std::string &text) const {
    std::vector<SPPageRange> ranges = QV27T4W8_CLS_UserInputPages(text).pageRanges();
    if (!registerFromLeft_) {
        std::vector<SPPageRange> unique;
        // Only ranges equal in both start and length are duplicates: "1-3,1-3" leaves one, while
        // "1-3,2-3" keeps both for a possible merge.
        for (const auto &range : ranges)
            if (std::find(unique.begin(), unique.end(), range) == unique.end()) unique.push_back(range);
        ranges = QV27T4W8_CLS_UserInputPages::VH_sortList(unique);
    }
    if (merge_) ranges = VH_mergePageRanges(ranges);
    return VH_rangeStringFromRanges(ranges);
}

// Expects the ranges in ascending order of first page, because each one is compared only with the
// range being built.
std::vector<SPPageRange> QV27T4W8_CLS_RangeOfPagesTextField::VH_mergePageRanges(const std::vector<SPPageRange> &ranges) {
    std::vector<SPPageRange> out;
    if (ranges.empty()) return out;
    SPPageRange current = ranges.front();
    // The first range is visited again here, which is harmless: it neither lies apart from itself
    // nor extends itself.
    for (const auto &r : ranges) {
        // For a closed range, location + length is the page right after it, so adjoining ranges
        // are joined as well. For 1-3 and 4-5, 1 + 3 < 4 is false, and the length below becomes 4
        // + 2 - 1 = 5, giving 1-5. For 1-3 and 5, 4 < 5 holds and they stay apart.
        bool apart = current.length == 0 ? current.location < r.location
                                         : current.location + current.length < r.location;
        if (apart) {
            out.push_back(current);
            current = r;
            continue;
        }
        // An open range keeps its open end, and one joining the current
        // range opens it.
        if (current.length == 0) continue;
        if (r.length == 0) {
            current.length = 0;
            continue;
        }
        if (current.location + current.length < r.location + r.length)
            current.length = r.location + r.length - current.location;
    }
    // The loop stores a range only when a gap follows it, so the last one is still pending here.
    out.push_back(current);
    return out;
}

std::string QV27T4W8_CLS_RangeOfPagesTextField::VH_rangeStringFromRanges(const std::vector<SPPageRange> &ranges) {
    std::string out;
    // Two int values of up to 11 characters each, the hyphen and the terminator fit with room to
    // spare.
    char piece[48];
    for (const auto &range : ranges) {
        const int first = static_cast<int>(range.location);
        if (range.length == 1)
            std::snprintf(piece, sizeof piece, "%d", first);
        else if (range.length > 1)
            std::snprintf(piece, sizeof piece, "%d-%d", first, static_cast<int>(range.location + range.length - 1));
        else
            std::snprintf(piece, sizeof piece, "%d-", first);
        out += piece;
        out += ",";
    }
    // Each piece ends in a comma, so the last one is trimmed. The ranges (1, length 3), (5, length
    // 1) and (8, length 0) become "1-3,5,8-".
    return trimMarks(out, {","});
}
