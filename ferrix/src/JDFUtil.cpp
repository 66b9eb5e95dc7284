/*
 * Rewrites a JDF path into the DevCaps/DevCap path that describes the same element or attribute,
 * and supplies value types for state kinds. The path overload with a kind splits off a trailing
 * attribute step, has the other overload convert the element steps, then appends the state step.
 * For kind NameState, the absolute path A/B[@X=1]/@C becomes
 * DevCaps[@Name=A]/DevCap/DevCap[@Name=B and @X=1]/NameState[@Name=C]. The path conversion works
 * on text alone and keeps no state between calls.
 */
#include "JDFUtil.h"

#include <cstddef>
#include <utility>

namespace {

const char kSeparator = '/';
const char kAttributeMark = '@';
const char kFirstStepElement[] = "DevCaps";
const char kStepElement[] = "DevCap";

// Value types of the Types that carry none of their own.
const std::pair<const char *, const char *> kTypeToJtType[] = {
    {"IntegerState", "Integer"},       {"NumberState", "Double"},
    {"NameState", "Enumeration"},      {"EnumerationState", "Enumeration"},
    {"BooleanState", "Boolean"},       {"StringState", "String"},
    {"DateTimeState", "TimePeriod"},   {"DurationState", "TimePeriod"},
    {"JtObject", "JtObject"},          {"Object", "Object"},
};

std::string stripSeparators(const std::string &path) {
    const std::size_t first = path.find_first_not_of(kSeparator);
    if (first == std::string::npos) return std::string();
    const std::size_t last = path.find_last_not_of(kSeparator);
    return path.substr(first, last - first + 1);
}

std::string stateStep(const std::string &kind, const std::string &attribute) {
    return kind + "[@Name=" + attribute + "]";
}

} // namespace

// Gives only the bracketed part; the caller puts DevCaps or DevCap in front. The step's element
// name moves into @Name ahead of its own conditions, and a missing closing bracket takes the rest
// of the step as predicate.
std::string JDFUtil::listAttributes(std::string step) {
    const std::size_t open = step.find('[');
    if (open == std::string::npos) return "[@Name=" + step + "]";
    const std::string element = step.substr(0, open);
    const std::size_t close = step.find(']', open + 1);
    const std::string predicate =
        step.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (predicate.empty()) return "[@Name=" + element + "]";
    return "[@Name=" + element + " and " + predicate + "]";
}

// Finds the last @ outside brackets, so the @X of B[@X=1] is not taken for an attribute step.
// Brackets inside a quoted literal do not change the depth.
std::string::size_type JDFUtil::attributeMark(const std::string &path) {
    std::string::size_type mark = std::string::npos;
    std::size_t depth = 0;
    char quote = 0; // the quote a predicate's literal is open in
    for (std::string::size_type i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (depth > 0 && (c == '\'' || c == '"')) {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            // The check keeps a stray closing bracket from wrapping the unsigned depth round to a
            // huge value.
            if (depth > 0) --depth;
        } else if (c == kAttributeMark && depth == 0) {
            mark = i;
        }
    }
    return mark;
}

std::string JDFUtil::JDFPathToDevCapPath(std::string path, bool relative) {
    const std::string steps = stripSeparators(path);
    if (steps.empty()) return std::string();

    // Found before the branch because a relative path drops its first step: A/B gives
    // DevCap[@Name=B], and A alone gives an empty text.
    std::size_t end = steps.find(kSeparator);
    std::string result;
    if (!relative) {
        result = std::string(kFirstStepElement) + listAttributes(steps.substr(0, end)) +
                 kSeparator + kStepElement;
    }
    while (end != std::string::npos) {
        const std::size_t begin = end + 1;
        end = steps.find(kSeparator, begin);
        if (!result.empty()) result += kSeparator;
        result += kStepElement +
                  listAttributes(steps.substr(begin, end == std::string::npos ? end : end - begin));
    }
    return result;
}

std::string JDFUtil::JDFPathToDevCapPath(std::string path, std::string kind, bool relative) {
    if (path.empty() || kind.empty()) return std::string();

    const std::size_t at = attributeMark(path);
    if (at == std::string::npos) {
        const std::string element = JDFPathToDevCapPath(path, relative);
        return element.empty() ? kind : element + kSeparator + kind;
    }
    const std::string attribute = path.substr(at + 1);
    const std::size_t slash = path.rfind(kSeparator);
    // The attribute step must be the whole last step: "@Amount" or ".../@Amount".
    if (slash == std::string::npos) return at == 0 ? stateStep(kind, attribute) : std::string();
    // Refuses a mark inside a step, as in A/B@C, and one followed by a further step, as in @A/B.
    if (slash + 1 != at) return std::string();

    const std::string element = JDFPathToDevCapPath(path.substr(0, slash), relative);
    const std::string state = stateStep(kind, attribute);
    return element.empty() ? state : element + kSeparator + state;
}

// A given jtType wins over the table; a type the table does not list, compared case-sensitively,
// gives an empty text.
std::string JDFUtil::getAttributeJtType(std::string type, std::string jtType) {
    if (!jtType.empty() || type.empty()) return jtType;
    for (const auto &row : kTypeToJtType) {
        if (type == row.first) return row.second;
    }
    return std::string();
}

int JDFUtil::sheaf_set(sheaf_int_object_s *object, sheaf_int_attr_s *attribute) {
    return set(object, attribute);
}
