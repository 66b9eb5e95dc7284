/*
 * Turns typed page lists into ranges or error codes, and builds such lists from dialog settings or
 * chapter records. Parsing goes from the whole text to comma-separated parts, then to the pieces
 * around a "-", then to integers. The helpers report a problem by appending a code to the list
 * they are handed, and the range returned with it is to be ignored. In both directions a range of
 * length 0 is open to the end of the document.
 */
#include "features/UserInputPages.h"

#include "features/SPModel.h"
#include "model/CapsDB.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace {

const SPPageRange kNoRange{kSPPageNone, 0};

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// Returns an empty string when the text holds nothing but the given characters. Otherwise a last
// kept character must exist, so the second search cannot fail.
std::string trimmed(const std::string &text, const char *characters) {
    std::size_t first = text.find_first_not_of(characters);
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

// Keeps empty pieces and gives at least one: "1,,3" yields "1", "" and "3", and "9-" split at "-"
// yields "9" and "".
std::vector<std::string> split(const std::string &text, char separator) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        std::size_t at = text.find(separator, from);
        out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return out;
        from = at + 1;
    }
}

void addError(std::vector<int> &errors, int code) { errors.push_back(code); }

std::string valueString(const QV27T4W8_CLS_CapsDB &db, const std::string &name) {
    auto item = db.item(name);
    return item && item->value() ? item->value()->stringValue() : std::string();
}

} // namespace

QV27T4W8_CLS_UserInputPages::QV27T4W8_CLS_UserInputPages(const std::string &text) {
    auto parsed = VH_parseUserInputString(text);
    pageRanges_ = std::move(parsed.first);
    parseErrors_ = std::move(parsed.second);
}

std::int64_t QV27T4W8_CLS_UserInputPages::VH_numberOfString(const std::string &piece) {
    std::size_t i = 0;
    while (i < piece.size() && std::isspace(static_cast<unsigned char>(piece[i]))) ++i;
    bool negative = false;
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    // Accumulated as a negative number so that the lowest value fits.
    const std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])); ++i) {
        int digit = piece[i] - '0';
        if (saturated) continue;
        // Division truncates toward zero, so this is the exact limit for value * 10 - digit. At
        // -922337203685477580 a further 8 still fits and gives the lowest value, while a 9
        // saturates.
        if (value < (lowest + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated) return negative ? lowest : std::numeric_limits<std::int64_t>::max();
    if (negative) return value;
    // The lowest value has no positive counterpart, so negating it would overflow.
    return value == lowest ? std::numeric_limits<std::int64_t>::max() : -value;
}

SPPageRange QV27T4W8_CLS_UserInputPages::VH_rangeForNumberString(const std::string &piece, std::vector<int> &errors) {
    std::int64_t n = VH_numberOfString(piece);
    // Text without a leading number reads as 0 and ends here too, so "abc" and "0" give the same
    // code.
    if (n < 1) {
        addError(errors, kTooSmall);
        return kNoRange;
    }
    if (n > kLastPage) {
        addError(errors, kTooLarge);
        return kNoRange;
    }
    return {static_cast<std::uint64_t>(n), 1};
}

SPPageRange QV27T4W8_CLS_UserInputPages::VH_rangeForBeginString(const std::string &beginText, const std::string &endText,
                                                                std::vector<int> &errors) {
    std::string begin = withoutBlanks(beginText), end = withoutBlanks(endText);
    std::int64_t b = VH_numberOfString(begin), e = VH_numberOfString(end);
    if (begin.empty() && end.empty()) {
        addError(errors, kMalformed);
        return kNoRange;
    }
    // A negative end stays an error below rather than a range of its own.
    if (begin.empty() && e >= 0 && e <= kLastPage) return {1, static_cast<std::uint64_t>(e)};
    // A missing end reads as 0, so "9-" becomes {9, 0}, the open range.
    if (b > 0 && e == 0) {
        // An open range still needs a start among the valid pages.
        if (b > kLastPage) {
            addError(errors, kTooLarge);
            return kNoRange;
        }
        return {static_cast<std::uint64_t>(b), 0};
    }
    // Tested before the page limits, so "3000000000-5" is reported as reversed, not as too large.
    if (e < b) {
        addError(errors, kReversedRange);
        return kNoRange;
    }
    if (b < 1) {
        addError(errors, kTooSmall);
        return kNoRange;
    }
    if (e > kLastPage) {
        addError(errors, kTooLarge);
        return kNoRange;
    }
    // Both ends are included: "5-7" gives {5, 3}.
    return {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(e - b + 1)};
}

SPPageRange QV27T4W8_CLS_UserInputPages::VH_rangeForString(const std::string &part, std::vector<int> &errors) {
    std::vector<std::string> pieces = split(part, '-');
    // A lone "-" splits into two empty pieces and is rejected by the begin/end helper; "1-2-3" has
    // three and is rejected here.
    if (pieces.size() == 1) return VH_rangeForNumberString(pieces[0], errors);
    if (pieces.size() == 2) return VH_rangeForBeginString(pieces[0], pieces[1], errors);
    addError(errors, kMalformed);
    return kNoRange;
}

std::pair<std::vector<SPPageRange>, std::vector<int>>
QV27T4W8_CLS_UserInputPages::VH_parseUserInputString(const std::string &text) {
    std::string cleaned = withoutBlanks(trimmed(text, ","));
    std::vector<SPPageRange> ranges;
    std::vector<int> errors;
    for (const auto &part : split(cleaned, ',')) {
        // Doubled commas are tolerated, and an empty text gives neither ranges nor errors.
        if (part.empty()) continue;
        std::vector<int> partErrors;
        SPPageRange range = VH_rangeForString(part, partErrors);
        if (partErrors.empty())
            ranges.push_back(range);
        else
            errors.insert(errors.end(), partErrors.begin(), partErrors.end());
    }
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    // One bad part voids the whole list: "3,9-5,0" gives the codes 0 and 3 and no ranges, not even
    // page 3.
    if (!errors.empty()) ranges.clear();
    return {ranges, errors};
}

// Orders by start page only. Ranges with equal starts keep their input order, and overlapping ones
// are not merged.
std::vector<SPPageRange> QV27T4W8_CLS_UserInputPages::VH_sortList(std::vector<SPPageRange> ranges) {
    std::stable_sort(ranges.begin(), ranges.end(),
                     [](const SPPageRange &a, const SPPageRange &b) { return a.location < b.location; });
    return ranges;
}

// The selected value decides the source: the chapter list, the manual input item, or else the
// value itself as a page list without outer blanks and commas. No value at all means there is no
// position to insert at, which differs from an empty text.
std::optional<std::string> QV27T4W8_CLS_SPUserRange::rangeStringForCapsDB(
    const QV27T4W8_CLS_CapsDB &capsDB, const QV27T4W8_CLS_SPModel &spModel, const std::string &pickoneName,
    const std::string &pickoneElmManual, const std::string &pickoneElmAllChapters, const std::string &manualInputName) {
    std::string v = valueString(capsDB, pickoneName);
    if (v == pickoneElmAllChapters) {
        std::string text = VH_rangeStringForAllChaptersInSPModel(spModel);
        // The only chapter is the whole document: nothing comes after it.
        if (valueString(capsDB, "psp_insert_pageposition_beforeorafter") == "insert_afterpage" && text == "1-")
            return std::nullopt;
        return text;
    }
    if (v == pickoneElmManual) return valueString(capsDB, manualInputName);
    return trimmed(v, " ,");
}

// Chapters of pages 1 to 4, page 5 alone and 9 onwards give "1-4,5,9-", which the parser above
// reads back as the same ranges. The type check makes the static cast valid.
std::string QV27T4W8_CLS_SPUserRange::VH_rangeStringForAllChaptersInSPModel(const QV27T4W8_CLS_SPModel &spModel) {
    std::string out;
    for (const auto &record : spModel.allRecords()) {
        if (!record->type() || std::string(record->type()) != QV27T4W8_CLS_ChapterRecord::typeText()) continue;
        SPPageRange range = static_cast<const QV27T4W8_CLS_ChapterRecord &>(*record).pageRange();
        std::string start = std::to_string(range.location);
        if (range.length == 1)
            out += start + ",";
        else if (range.length > 1)
            out += start + "-" + std::to_string(range.lastPage()) + ",";
        else
            out += start + "-,";
    }
    if (!out.empty()) out.pop_back();
    return out;
}

// Drops the last part: "1-4,5-9,10-" becomes "1-4,5-9". A text without a comma has just one part,
// so nothing is left.
std::string QV27T4W8_CLS_SPUserRange::rangeStringByTrimmingLastOne(const std::string &text) {
    std::size_t at = text.rfind(',');
    return at == std::string::npos ? std::string() : text.substr(0, at);
}
