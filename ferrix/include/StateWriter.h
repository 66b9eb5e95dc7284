// StateWriter - turns capabilities into DevCap State elements of a DevCaps
// document and places them in its DevCaps/DevCap chain.
//
// Builders return a detached element of the given document, or null for a
// capability of a class the kind does not take. Placement appends; it never
// replaces an element. The capabilities stay the caller's.
#ifndef FERRIX_STATE_WRITER_H
#define FERRIX_STATE_WRITER_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapMatrixType.h"
#include "CapRectangleType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "CapXYPairType.h"
#include "XMLUtil.h"

#include <string>
#include <vector>

class FERRIX_API StateWriter {
  public:
    using DOMDocument = XMLUtil::DOMDocument;
    using DOMElement = XMLUtil::DOMElement;

    StateWriter();

    static DOMElement *createStateElement(CapAttribute *capability, std::string kind,
                                          std::string name, DOMDocument *document);
    static DOMElement *createNumberStateElement(CapDoubleType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createIntStateElement(CapIntegerType *capability, DOMDocument *document,
                                             std::string kind, std::string name);
    static DOMElement *createStringStateElement(CapStringType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createStringStateElement(CapIntegerType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createEnumStateElement(CapAttribute *capability, DOMDocument *document,
                                              std::string kind, std::string name);
    static DOMElement *createEnumStringElement(CapStringType *capability, DOMDocument *document,
                                               std::string kind, std::string name);
    // Codes expanded one by one, at most ENUMERATION_CODES_PER_RANGE per range.
    static DOMElement *createEnumIntegerElement(CapIntegerType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createXYPairStateElement(CapXYPairType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createRectangleStateElement(CapRectangleType *capability,
                                                   DOMDocument *document, std::string kind,
                                                   std::string name);
    static DOMElement *createMatrixStateElement(CapMatrixType *capability, DOMDocument *document,
                                                std::string kind, std::string name);
    static DOMElement *createDateTimeStateElement(CapTimePeriodType *capability,
                                                  DOMDocument *document, std::string kind,
                                                  std::string name);
    static DOMElement *createDurationStateElement(CapTimePeriodType *capability,
                                                  DOMDocument *document, std::string kind,
                                                  std::string name);

    static DOMElement *createLocElement(DOMDocument *document, Loc *loc);
    static void addLocElements(LocalizedString *name, DOMElement *element);
    static void addValueLocElements(std::vector<LocalizedString *> values, DOMElement *element,
                                    std::string name);

    static bool createStateElementByJDFPath(DOMElement *root, CapAttribute *capability,
                                            std::string kind, std::string jdfPath, bool relative);
    static DOMElement *createElementByJDFPath(DOMElement *root, CapAttribute *capability,
                                              std::string kind, std::string jdfPath,
                                              bool relative);
    static bool createStateElementByDevCapXPath(DOMElement *root, CapAttribute *capability,
                                                std::string kind, std::string jdfPath,
                                                std::string devCapPath, bool relative);
    static DOMElement *createEnumStateElementByJDFPath(DOMElement *root, std::string jdfPath,
                                                       CapStringType *capability,
                                                       std::string kind);
    static DOMElement *createEnumStateElement(DOMElement *root, std::string devCapPath,
                                              CapStringType *capability, std::string kind,
                                              std::string name);

    // The most codes one range of an integer enumeration is written with;
    // above every keyword code.
    static const long ENUMERATION_CODES_PER_RANGE;
    // The codes of a range as an integer enumeration writes them: negative
    // codes left out, except -1 when keepMinusOne is set; at most
    // ENUMERATION_CODES_PER_RANGE, counted from the first code kept.
    static std::vector<long> enumerationCodes(const RangeLong &range, bool keepMinusOne);
};

#endif // FERRIX_STATE_WRITER_H
