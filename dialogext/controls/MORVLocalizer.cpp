/*
 * Turns item names and message keys into display text, with limits in place of the $min and $max
 * macros. localizedNameForItem looks up the name and, for a range item, formats both limits
 * through formatterWithRangeItem; the short name is then cut from that result. localizedMessage
 * takes limits that are already strings and so bypasses the formatter.
 */
#include "controls/MORVLocalizer.h"

#include "controls/VHViewIF.h"

#include <cmath>

namespace {
const char kMin[] = "$min";
const char kMax[] = "$max";
} // namespace

std::string QV27T4W8_CLS_MORVLocalizer::localizedNameForItem(const PSDItemPtr &item) {
    if (!item) return "";
    std::string text = lookupText(item->name());
    if (auto range = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(item)) {
        text = VH_replaceMacroMin(text, *range);
        text = VH_replaceMacroMax(text, *range);
    }
    return text;
}

std::string QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(const PSDItemPtr &item) {
    // The order of steps matters: cutting "Margin (0.0-50.0)" at the bracket leaves a blank after
    // "Margin", which trimming before the cut would not reach.
    std::string text = cutBeforeFirst(localizedNameForItem(item), {"\n"});
    text = cutBeforeFirst(text, {"(", "\xEF\xBC\x88"});
    text = trimMarks(text, {" ", "\xE3\x80\x80"});
    return trimColons(text);
}

std::string QV27T4W8_CLS_MORVLocalizer::localizedMessage(const std::string &key, const std::string &min,
                                                         const std::string &max) {
    return VH_replaceMacroMaxStr(VH_replaceMacroMinStr(lookupText(key), min), max);
}

platform::NumberFormatter QV27T4W8_CLS_MORVLocalizer::formatterWithRangeItem(const QV27T4W8_CLS_RangeItem &item) {
    platform::NumberFormatter formatter;
    // The digit count is held to 0 to 30, while the multiplier follows the exponent itself.
    // Exponent 2 shows a stored 1250 as 12.50; exponent -1 gives no fraction digits and a
    // multiplier of 10, so 5 shows as 50.
    const int digits = static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(item.exponent(), 30)));
    formatter.setMinimumIntegerDigits(1);
    formatter.setMinimumFractionDigits(digits);
    formatter.setMaximumFractionDigits(digits);
    formatter.setMultiplier(std::pow(10.0, -static_cast<double>(item.exponent())));
    return formatter;
}

std::string QV27T4W8_CLS_MORVLocalizer::VH_replaceMacroMin(const std::string &text, const QV27T4W8_CLS_RangeItem &item) {
    // Text without the macro returns early, which spares building a formatter.
    if (text.find(kMin) == std::string::npos) return text;
    return replaceAll(text, kMin, formatterWithRangeItem(item).format(static_cast<double>(item.min())));
}

std::string QV27T4W8_CLS_MORVLocalizer::VH_replaceMacroMax(const std::string &text, const QV27T4W8_CLS_RangeItem &item) {
    if (text.find(kMax) == std::string::npos) return text;
    return replaceAll(text, kMax, formatterWithRangeItem(item).format(static_cast<double>(item.max())));
}

std::string QV27T4W8_CLS_MORVLocalizer::VH_replaceMacroMinStr(const std::string &text, const std::string &min) {
    return replaceAll(text, kMin, min);
}

std::string QV27T4W8_CLS_MORVLocalizer::VH_replaceMacroMaxStr(const std::string &text, const std::string &max) {
    return replaceAll(text, kMax, max);
}
