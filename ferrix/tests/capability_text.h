// A canonical text of a capability for tests: class, name, ranges or
// values, default, Required, expression, localisations and children, so
// that two capabilities compare equal when they say the same.
#ifndef FERRIX_TESTS_CAPABILITY_TEXT_H
#define FERRIX_TESTS_CAPABILITY_TEXT_H

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapMatrixType.h"
#include "CapRGBType.h"
#include "CapRectangleType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "CapXYPairType.h"
#include "Util.h"

#include <map>
#include <sstream>
#include <string>

namespace capability_text {

// Renders a capability as one line of text by walking it recursively. render picks a branch by
// class and writes the class's own fields, with locs adding localisations and doubles the ranges
// and default of a double capability or of each axis of a pair or rectangle. It then appends the
// attribute's localisations and each child through render again. entry puts a map lookup in front
// of this. locs dereferences its argument at once, so it must not be null.
inline std::string locs(const LocalizedString *name) {
    std::string text;
    for (const auto &entry : name->getLocMap()) {
        text += " loc(" + entry.first + "|" + entry.second->getHelpText() + "|" +
                entry.second->getLocValue() + ")";
    }
    return text;
}

// Each range is followed by a comma, so one range reads "{0.0 ~ 0.5,}" and none reads "{}".
// Required is not part of this text, so two doubles differing only there render alike.
inline std::string doubles(const CapDoubleType &c) {
    std::string text = c.getName() + " {";
    for (const RangeDouble *r : c.getRangeList()) text += r->toString() + ",";
    text += "} default=" + (c.hasDefault() ? Util::convertDoubleToString(c.getDefault()) : "-");
    return text;
}

// A null capability gives "null", which also covers a null child reached by the recursion.
inline std::string render(const CapAttribute *cap) {
    if (cap == nullptr) return "null";
    std::ostringstream text;
    const std::string type = cap->getType()->toString();
    // Pairs and rectangles are recognised by their type text, and the C-style casts rely on it:
    // the text must match the real class. The later branches test the class with dynamic_cast.
    if (type == "XYPAIR_TYPE") {
        const auto *pair = (const CapXYPairType *)cap;
        text << "XYPair " << cap->getName() << " x=" << doubles(*pair->getXCapability())
             << " y=" << doubles(*pair->getYCapability());
    } else if (type == "RECTANGLE_TYPE") {
        const auto *box = (const CapRectangleType *)cap;
        text << "Rectangle " << cap->getName() << " x=" << doubles(*box->getXCapability())
             << " y=" << doubles(*box->getYCapability()) << " z=" << doubles(*box->getZCapability())
             << " t=" << doubles(*box->getTCapability());
    } else if (const auto *i = dynamic_cast<const CapIntegerType *>(cap)) {
        text << "Integer " << i->getName() << " {";
        for (const RangeLong *r : i->getRangeList()) text << r->toString() << ",";
        text << "} default=" << (i->hasDefault() ? std::to_string(i->getDefault()) : "-")
             << " required=" << i->getRequired();
    } else if (const auto *d = dynamic_cast<const CapDoubleType *>(cap)) {
        text << "Double " << doubles(*d);
    } else if (const auto *s = dynamic_cast<const CapStringType *>(cap)) {
        // codec_test::canonical strips this state with a pattern for one digit after " state=", so
        // the spelling must stay in step with it.
        text << "String " << s->getName() << " state=" << s->getState() << " {";
        for (const LocalizedString *v : s->getValueList()) text << v->getName() << locs(v) << ",";
        text << "} default=" << (s->hasDefault() ? s->getDefault() : "-")
             << " required=" << s->getRequired() << " regexp=" << s->getRegularExpression();
    } else if (const auto *rgb = dynamic_cast<const CapRGBType *>(cap)) {
        text << "RGB " << rgb->getName() << " {" << rgb->getAllowedValueList() << "} default=";
        // The default is tested before it is dereferenced; without one a dash is written.
        if (rgb->getDefault()) {
            text << getRed(*rgb->getDefault()) << " " << getGreen(*rgb->getDefault()) << " "
                 << getBlue(*rgb->getDefault());
        } else {
            text << "-";
        }
    } else if (const auto *t = dynamic_cast<const CapTimePeriodType *>(cap)) {
        text << "TimePeriod " << t->getName() << " {" << t->getAllowedValueList()
             << "} default=" << (t->hasDefault() ? t->getDefaultString() : "-");
    } else if (const auto *m = dynamic_cast<const CapMatrixType *>(cap)) {
        text << "Matrix " << m->getName() << " rotate=" << m->getAllowedRotateListAsString()
             << " shift=" << m->getAllowedShiftAsString()
             << " default=" << (m->hasDefault() ? m->getDefaultValueAsString() : "-");
    } else {
        // Classes without a branch above show only type and name, so differences in their values
        // stay invisible here.
        text << "Capability " << type << " " << cap->getName();
    }
    text << locs(cap->getAttributeLoc());
    for (int i = 0; i < cap->getChildCapabilitiesCount(); ++i) {
        // Children keep their stored order, so the same children in another order give another
        // text. codec_test::canonical cuts at " child(" and sorts them itself.
        text << " child(" << render(cap->getChildCapability(i)) << ")";
    }
    return text.str();
}

// The text of the named capability of a map, or "absent".
inline std::string entry(const std::map<std::string, CapAttribute *> &map, const std::string &name) {
    // A key stored with a null pointer gives "null", not "absent".
    const auto found = map.find(name);
    return found == map.end() ? "absent" : render(found->second);
}

} // namespace capability_text

#endif // FERRIX_TESTS_CAPABILITY_TEXT_H
