/*
 * Models a rectangle as four double capabilities, x, y, z and t, each with its own ranges and
 * default. The components are either handed in or created from names and filled from text by
 * component_texts. Text output walks the same four in x, y, z, t order and writes padding where a
 * component has nothing to say. Both constructors leave the four components non-null, and the
 * other methods rely on that.
 */
#include "CapRectangleType.h"

#include "ComponentTexts.h"
#include "JtRuntimeException.h"

#include <algorithm>
#include <sstream>
#include <utility>

const std::string CapRectangleType::PADDING = "0";
const std::string CapRectangleType::DELIMINATOR = " ";

namespace {

// Every later operation uses all four components: refuse a missing one
// before the base takes anything.
EAttrType *checkedType(const CapDoubleType *x, const CapDoubleType *y, const CapDoubleType *z,
                       const CapDoubleType *t) {
    if (x == nullptr || y == nullptr || z == nullptr || t == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_INVALID_REQUEST,
                                 "A rectangle needs four components");
    }
    return EAttrType::RECTANGLE_TYPE;
}

} // namespace

// Takes ownership of the four components. The check runs as an argument of the base constructor,
// ahead of the member initialisers, so when it throws the caller still owns them.
CapRectangleType::CapRectangleType(std::string name, CapDoubleType *x, CapDoubleType *y,
                                   CapDoubleType *z, CapDoubleType *t)
    : CapAttribute(checkedType(x, y, z, t), std::move(name)), x(x), y(y), z(z), t(t) {}

CapRectangleType::CapRectangleType(std::string name, std::string allowedValues,
                                   std::string defaultValue, std::string xName, std::string yName,
                                   std::string zName, std::string tName)
    : CapAttribute(EAttrType::RECTANGLE_TYPE, std::move(name)),
      x(new CapDoubleType(std::move(xName))), y(new CapDoubleType(std::move(yName))),
      z(new CapDoubleType(std::move(zName))), t(new CapDoubleType(std::move(tName))) {
    const component_texts::Components components{&x, &y, &z, &t};
    const std::vector<std::string> tokens = component_texts::valueTokens(allowedValues, DELIMINATOR);
    // Without allowed values the default text is not read either.
    if (tokens.empty()) return;
    // Entries are read straight into the components, so a failure can leave some of them partly
    // filled. Clearing gives up the whole list, and the default is skipped too.
    if (!component_texts::readEntries(tokens, &PADDING, components)) {
        component_texts::clear(components);
        return;
    }
    component_texts::readDefaults(defaultValue, DELIMINATOR, PADDING, components);
}

CapRectangleType::~CapRectangleType() = default;

// The four getters lend their component; the rectangle keeps ownership.
CapDoubleType *CapRectangleType::getXCapability() const { return x.get(); }
CapDoubleType *CapRectangleType::getYCapability() const { return y.get(); }
CapDoubleType *CapRectangleType::getZCapability() const { return z.get(); }
CapDoubleType *CapRectangleType::getTCapability() const { return t.get(); }

std::string CapRectangleType::getDefaultXYZT() const {
    const CapDoubleType *components[] = {x.get(), y.get(), z.get(), t.get()};
    // One component with a default is enough to produce text. The others are padded to keep the
    // positions fixed: a default on y alone gives "0", y's number, "0", "0".
    bool any = false;
    for (const CapDoubleType *c : components) any = any || c->hasDefault();
    if (!any) return std::string();
    std::string text;
    for (const CapDoubleType *c : components) {
        if (!text.empty()) text += DELIMINATOR;
        text += c->hasDefault() ? component_texts::decimal(c->getDefault()) : PADDING;
    }
    return text;
}

std::string CapRectangleType::getAllowedValueList() const {
    const std::list<RangeDouble *> xs = component_texts::rangeList(*x);
    const std::list<RangeDouble *> ys = component_texts::rangeList(*y);
    const std::list<RangeDouble *> zs = component_texts::rangeList(*z);
    const std::list<RangeDouble *> ts = component_texts::rangeList(*t);
    // Four empty lists give an empty text; one filled list is enough for entries to be written.
    if (xs.empty() && ys.empty() && zs.empty() && ts.empty()) return std::string();
    return outputXYZTList(xs, ys, zs, ts);
}

std::string CapRectangleType::outputXYZTList(std::list<RangeDouble *> xs, std::list<RangeDouble *> ys,
                                             std::list<RangeDouble *> zs,
                                             std::list<RangeDouble *> ts) const {
    // The form passes on how a number is written, the padding for a component without a range, and
    // the separator between lower and upper bound.
    return component_texts::writeEntries(
        {xs, ys, zs, ts}, component_texts::ListForm{component_texts::decimal, PADDING, " ~ ", ""});
}

unsigned long CapRectangleType::maxLen(unsigned long a, unsigned long b, unsigned long c,
                                       unsigned long d) const {
    return std::max(std::max(a, b), std::max(c, d));
}

// The comparison is on the exact text, so "0.0" or " 0" is not padding.
bool CapRectangleType::isPadding(std::string text) { return !text.empty() && text == PADDING; }

bool CapRectangleType::isNumeric(std::string text) { return component_texts::isNumeric(text); }

std::string CapRectangleType::nonPaddingValue(double value) {
    return component_texts::nonPaddingValue(value);
}

std::string CapRectangleType::toString() const {
    std::ostringstream text;
    text << " CapRectangleType" << "[ " << " attribute: " << getName()
         << " default: " << getDefaultXYZT() << " rangeList: " << getAllowedValueList()
         << " Localization: [" << static_cast<const void *>(getLoc("en-us")) << "] " << "]";
    return text.str();
}
