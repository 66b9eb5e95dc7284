#include "CapXYPairType.h"

#include "ComponentTexts.h"

#include <sstream>
#include <utility>

using component_texts::ListForm;

const std::string CapXYPairType::PADDING = "0";
const std::string CapXYPairType::PADDING_NrUp = "1";
const std::string CapXYPairType::DELIMINATOR = " ";

namespace {

CapDoubleType *orEmpty(CapDoubleType *component) {
    return component != nullptr ? component : new CapDoubleType();
}

} // namespace

CapXYPairType::CapXYPairType(std::string name, CapDoubleType *x, CapDoubleType *y)
    : CapAttribute(EAttrType::XYPAIR_TYPE, std::move(name)) {
    // The base accepted the name: from here on the pair owns both.
    this->x.reset(orEmpty(x));
    this->y.reset(orEmpty(y));
}

CapXYPairType::CapXYPairType(std::string name, std::string allowedValues, std::string defaultValue,
                             std::string xName, std::string yName)
    : CapAttribute(EAttrType::XYPAIR_TYPE, std::move(name)), x(new CapDoubleType(std::move(xName))),
      y(new CapDoubleType(std::move(yName))) {
    read(allowedValues, defaultValue, false);
}

CapXYPairType::CapXYPairType(std::string name, std::string allowedValues, std::string defaultValue,
                             std::string xName, std::string yName, bool)
    : CapAttribute(EAttrType::XYPAIR_TYPE, std::move(name)), x(new CapDoubleType(std::move(xName))),
      y(new CapDoubleType(std::move(yName))) {
    read(allowedValues, defaultValue, true);
}

CapXYPairType::~CapXYPairType() = default;

void CapXYPairType::read(const std::string &allowedValues, const std::string &defaultValue,
                         bool integerForm) {
    const component_texts::Components components{&x, &y};
    const std::vector<std::string> tokens = component_texts::valueTokens(allowedValues, DELIMINATOR);
    if (tokens.empty()) return;
    if (!component_texts::readEntries(tokens, integerForm ? nullptr : &PADDING, components)) {
        component_texts::clear(components);
        return;
    }
    component_texts::readDefaults(defaultValue, DELIMINATOR, PADDING, components);
}

CapDoubleType *CapXYPairType::getXCapability() const { return x.get(); }

CapDoubleType *CapXYPairType::getYCapability() const { return y.get(); }

std::string CapXYPairType::getDefaultXY() const {
    using component_texts::decimal;
    if (x->hasDefault() && y->hasDefault()) return decimal(x->getDefault()) + DELIMINATOR + decimal(y->getDefault());
    if (x->hasDefault()) return decimal(x->getDefault()) + DELIMINATOR + PADDING;
    if (y->hasDefault()) return PADDING + DELIMINATOR + decimal(y->getDefault());
    return std::string();
}

std::string CapXYPairType::getDefaultXYAsInt() const {
    using component_texts::integer;
    using component_texts::streamNotation;
    if (x->hasDefault() && y->hasDefault()) return integer(x->getDefault()) + DELIMINATOR + integer(y->getDefault());
    if (x->hasDefault()) return streamNotation(x->getDefault()) + DELIMINATOR + PADDING;
    if (y->hasDefault()) return PADDING + DELIMINATOR + streamNotation(y->getDefault());
    return std::string();
}

std::string CapXYPairType::allowedValueList(std::string (CapXYPairType::*formatter)(
    std::list<RangeDouble *>, std::list<RangeDouble *>) const) const {
    const std::list<RangeDouble *> xs = component_texts::rangeList(*x);
    const std::list<RangeDouble *> ys = component_texts::rangeList(*y);
    if (xs.empty() && ys.empty()) return std::string();
    return (this->*formatter)(xs, ys);
}

std::string CapXYPairType::getAllowedValueList() const {
    return allowedValueList(&CapXYPairType::outputXYList);
}

std::string CapXYPairType::getAllowedValueListAsInt() const {
    return allowedValueList(&CapXYPairType::outputXYListAsLong);
}

std::string CapXYPairType::getAllowedValueListStep() const {
    return allowedValueList(&CapXYPairType::outputXYListStep);
}

std::string CapXYPairType::outputXYList(std::list<RangeDouble *> xs, std::list<RangeDouble *> ys) const {
    return component_texts::writeEntries({xs, ys}, ListForm{component_texts::decimal, PADDING, "~ ", ""});
}

std::string CapXYPairType::outputXYListAsLong(std::list<RangeDouble *> xs,
                                              std::list<RangeDouble *> ys) const {
    return component_texts::writeEntries({xs, ys},
                                         ListForm{component_texts::integer, PADDING_NrUp, "~ ", ""});
}

std::string CapXYPairType::outputXYListStep(std::list<RangeDouble *> xs,
                                            std::list<RangeDouble *> ys) const {
    return component_texts::writeEntries(
        {xs, ys}, ListForm{component_texts::integer, PADDING_NrUp, "~ ", PADDING_NrUp + " "});
}

bool CapXYPairType::isPadding(std::string text) { return !text.empty() && text == PADDING; }

bool CapXYPairType::isNumeric(std::string text) { return component_texts::isNumeric(text); }

std::string CapXYPairType::nonPaddingValue(double value) {
    return component_texts::nonPaddingValue(value);
}

std::string CapXYPairType::toString() const {
    std::ostringstream text;
    text << " CapXYPairType" << "[ " << " attribute: " << getName() << " default: " << getDefaultXY()
         << " rangeList: " << getAllowedValueList() << " Localization: ["
         << static_cast<const void *>(getLoc("en-us")) << "] " << "]";
    return text.str();
}
