#include "ComponentTexts.h"

#include "Util.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <locale>
#include <sstream>

namespace component_texts {

namespace {

const char kNumberCharacters[] = "0123456789+-.";

} // namespace

bool isNumeric(const std::string &text) {
    return text.find_first_not_of(kNumberCharacters) == std::string::npos;
}

std::string nonPaddingValue(double value) {
    return Util::convertDoubleToString(value).size() == 1 ? ".0" : "";
}

std::string decimal(double value) {
    std::string text = Util::convertDoubleToString(value);
    if (value == 0) text += nonPaddingValue(value);
    return text;
}

std::string integer(double value) {
    // Converting a double outside the range of long is undefined: clamp.
    if (std::isnan(value)) return "0";
    if (value >= static_cast<double>(LONG_MAX)) return std::to_string(LONG_MAX);
    if (value <= static_cast<double>(LONG_MIN)) return std::to_string(LONG_MIN);
    return std::to_string(static_cast<long>(value));
}

std::string streamNotation(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

Token readToken(const std::string &text, const std::string *padding) {
    Token token;
    if (padding != nullptr && !text.empty() && text == *padding) {
        token.ok = true;
        return token;
    }
    if (!isNumeric(text)) return token;
    token.ok = true;
    token.given = true;
    Util::string2double(text, token.value);
    return token;
}

std::list<RangeDouble *> rangeList(const CapDoubleType &component) {
    const std::vector<RangeDouble *> ranges = component.getRangeList();
    return std::list<RangeDouble *>(ranges.begin(), ranges.end());
}

void clear(const Components &components) {
    for (auto *component : components) component->reset(new CapDoubleType((*component)->getName()));
}

std::vector<std::string> valueTokens(const std::string &text, const std::string &delimiter) {
    std::vector<std::string> tokens;
    if (text.size() < 2) return tokens;
    Util::tokenize(Util::trim(text), tokens, delimiter);
    if (tokens.size() < 2) tokens.clear();
    return tokens;
}

void readDefaults(const std::string &text, const std::string &delimiter, const std::string &padding,
                  const Components &components) {
    if (text.empty()) return;
    std::vector<std::string> tokens;
    Util::tokenize(text, tokens, delimiter);
    if (tokens.size() != components.size()) return;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token token = readToken(tokens[i], &padding);
        if (token.ok && token.given) (*components[i])->setDefault(token.value);
    }
}

bool readEntries(const std::vector<std::string> &tokens, const std::string *padding,
                 const Components &components) {
    const std::size_t width = components.size();
    const std::size_t n = tokens.size();
    std::size_t p = 0;
    while (p < n) {
        if (p + 2 * width < n && tokens[p + width] == "~") {
            for (std::size_t k = 0; k < width; ++k) {
                const Token lower = readToken(tokens[p + k], padding);
                const Token upper = readToken(tokens[p + width + 1 + k], padding);
                if (!lower.ok || !upper.ok) return false;
                if (padding != nullptr && !lower.given && !upper.given) continue;
                if (!(*components[k])->addRange(lower.value, upper.value)) return false;
            }
            p += 2 * width + 1;
            continue;
        }
        if (n < p + width) return false;
        std::vector<Token> values;
        for (std::size_t k = 0; k < width; ++k) {
            values.push_back(readToken(tokens[p + k], padding));
            if (!values.back().ok) return false;
        }
        for (std::size_t k = 0; k < width; ++k) {
            if (values[k].given && !(*components[k])->addValue(values[k].value)) return false;
        }
        p += width;
    }
    return true;
}

std::string writeEntries(const std::vector<std::list<RangeDouble *>> &lists, const ListForm &form) {
    std::vector<std::vector<RangeDouble *>> columns;
    std::size_t entries = 0;
    for (const auto &list : lists) {
        columns.emplace_back(list.begin(), list.end());
        entries = std::max(entries, list.size());
    }
    std::string text;
    for (std::size_t i = 0; i < entries; ++i) {
        bool single = true;
        for (const auto &column : columns) {
            if (i < column.size() && !(column[i]->getLower() == column[i]->getUpper())) single = false;
        }
        auto half = [&](bool upper) {
            for (const auto &column : columns) {
                if (i >= column.size()) {
                    text += form.padding;
                } else {
                    text += form.number(upper ? column[i]->getUpper() : column[i]->getLower());
                }
                text += ' ';
            }
            text += form.extra;
        };
        half(false);
        if (!single) {
            text += form.tilde;
            half(true);
        }
    }
    return text;
}

} // namespace component_texts
