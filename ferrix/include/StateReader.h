// StateReader - turns one DevCap State element of a DevCaps document into a
// new capability (the caller's), by the element's kind.
//
// Problems are written to the capability log ("Error: ..." and the name);
// an absent element gives null without a line.
#ifndef FERRIX_STATE_READER_H
#define FERRIX_STATE_READER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapMatrixType.h"
#include "CapRGBType.h"
#include "CapRectangleType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "CapXYPairType.h"
#include "RangeDouble.h"
#include "XMLUtil.h"

#include <cstddef>
#include <string>
#include <vector>

class FERRIX_API StateReader {
  public:
    using DOMElement = XMLUtil::DOMElement;
    using DOMNode = XMLUtil::DOMNode;

    StateReader();

    // The State element of kind and the attribute of the JDF path below
    // element (the first match at every step).
    static CapAttribute *readStateElementByJDFPath(DOMElement *element, std::string name,
                                                   std::string kind, std::string jdfPath,
                                                   bool relative);
    // The same below the caller's DevCap path of the enclosing element.
    static CapAttribute *readStateElementByDevCapPath(DOMElement *element, std::string name,
                                                      std::string kind, std::string jdfPath,
                                                      std::string devCapPath, bool relative);
    // One State element by its element name, with its Loc children.
    static CapAttribute *readStateElement(DOMElement *element, std::string name);

    // EnumerationStates with their values as texts; always absolute.
    static CapStringType *readEnumerationStateAsCapStringTypeByJDFPath(DOMElement *element,
                                                                       std::string jdfPath,
                                                                       std::string kind,
                                                                       std::string name);
    static CapStringType *readEnumerationStateAsCapStringType(DOMElement *element,
                                                              std::string devCapPath,
                                                              std::string name);
    static CapStringType *readEnumerationStateAsCapStringType(DOMNode *element, std::string name);

    // A CapStringType for a NameState, a CapIntegerType of codes for an
    // EnumerationState or BooleanState; null for any other kind.
    static CapAttribute *readCapEnumStateElement(DOMNode *element, std::string name,
                                                 std::string kind);
    static CapStringType *readCapStringStateElement(DOMNode *element, std::string name);
    static CapIntegerType *readCapIntStateElement(DOMNode *element, std::string name);
    static CapRGBType *readCapIntStateElementRGB(DOMNode *element, std::string name);
    static CapDoubleType *readCapNumberStateElement(DOMNode *element, std::string name);
    static CapMatrixType *readCapMatrixStateElement(DOMNode *element, std::string name);
    static CapTimePeriodType *readCapDurationStateElement(DOMNode *element, std::string name);
    static CapTimePeriodType *readCapDateTimeStateElement(DOMNode *element, std::string name);
    static CapXYPairType *readCapXYPairStateElement(DOMNode *element, std::string name);
    static CapRectangleType *readCapRectangleStateElement(DOMNode *element, std::string name);

    static void absorbValueElements(CapStringType *capability, DOMNode *element);
    static void absorbValueLocElements(CapStringType *capability, DOMNode *element);
    static void readLocElements(LocalizedString *name, DOMNode *element);
    // False for null or an element not named "Loc"; absent attributes read
    // as empty.
    static bool readLocElement(DOMNode *element, std::string &lang, std::string &helpText,
                               std::string &value);
    // New ranges (the caller's); one refused range empties the list.
    static std::vector<RangeDouble *> toRangeDoubleList(std::string text);
};

// Fills at most size numbers from a blank-separated text; a token that is
// no number stores 0, numbers beyond size are ignored.
FERRIX_API void toDoubleArray(std::string text, double *array, std::size_t size);

#endif // FERRIX_STATE_READER_H
