// The number texts that the XY-pair and rectangle capabilities share: the
// token rules of their allowed-value and default texts and the decimal and
// integer forms of their values.
#ifndef FERRIX_COMPONENT_TEXTS_H
#define FERRIX_COMPONENT_TEXTS_H

#include "CapDoubleType.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace component_texts {

// Only characters of "0123456789+-."; the empty text counts as numeric.
bool isNumeric(const std::string &text);
// ".0" when the decimal text of the value is one character long, else "".
std::string nonPaddingValue(double value);
// The decimal form: six decimals, trailing zeros removed down to one.
std::string decimal(double value);
// The value truncated toward zero, clamped to the range of long (NaN: 0).
std::string integer(double value);
// The stream's default floating notation (2 for 2.0).
std::string streamNotation(double value);

// One bound or value token: the placeholder (when allowed) gives no value,
// a numeric token its number (0 when it does not read as one), anything else
// is an error.
struct Token {
    bool ok = false;
    bool given = false;
    double value = 0;
};
Token readToken(const std::string &text, const std::string *padding);

std::list<RangeDouble *> rangeList(const CapDoubleType &component);

// The components of a capability, in text order (x, y, ...).
using Components = std::vector<std::unique_ptr<CapDoubleType> *>;
// Replaces every component by an empty one of the same name.
void clear(const Components &components);

// The tokens of an allowed-value text: none when it is shorter than two
// characters or gives fewer than two tokens.
std::vector<std::string> valueTokens(const std::string &text, const std::string &delimiter);

// Sets the defaults from a text that splits into exactly one token per
// component; placeholders and non-numeric tokens set none.
void readDefaults(const std::string &text, const std::string &delimiter, const std::string &padding,
                  const Components &components);

// Reads the entries of an allowed-value text into the components: single
// entries of one token per component, and range entries of the lower bounds,
// "~" and the upper bounds. With a placeholder, a placeholder token gives no
// value and a component without given bounds gets no range; without one,
// every token is a number and every component gets its value or range.
// False on the first bad token, missing token or refused range.
bool readEntries(const std::vector<std::string> &tokens, const std::string *padding,
                 const Components &components);

// How an allowed-value list is written: the number form, the text of an
// absent component, the text between lower and upper bounds of a range
// entry, and a text after each half of an entry ("" or the step's "1 ").
struct ListForm {
    std::string (*number)(double);
    std::string padding;
    std::string tilde;
    std::string extra;
};
// Entry i pairs range i of every list that has one; absent lists write the
// padding. An entry whose ranges all have equal bounds is written as single
// values, any other as a range. Every token ends with one blank.
std::string writeEntries(const std::vector<std::list<RangeDouble *>> &lists, const ListForm &form);

} // namespace component_texts

#endif // FERRIX_COMPONENT_TEXTS_H
