/*
 * Creates one object for each attribute type, hidden in this unit, and publishes its address
 * through a constant class member, so a type is known by its pointer. The constructor hands the
 * type's text and one shared enumeration name to the EAttribute base.
 */
#include "EAttrType.h"

namespace {

const char kEnumName[] = "EAttrType";

EAttrType kString("STRING_TYPE");
EAttrType kInteger("INTEGER_TYPE");
EAttrType kDouble("NUMBER_TYPE");
EAttrType kJtObj("JTOBJ_TYPE");
EAttrType kExtnObj("EXTNOBJ_TYPE");
EAttrType kXYPair("XYPAIR_TYPE");
EAttrType kRectangle("RECTANGLE_TYPE");
EAttrType kMatrix("MATRIX_TYPE");
EAttrType kTimePeriod("TIMEPERIOD_TYPE");
EAttrType kUnknown("UNKNOWN_TYPE");
EAttrType kTrim("TRIM_TYPE");
EAttrType kInsertSheet("INSERT_SHEET_TYPE");

} // namespace

EAttrType::EAttrType(const char *text) : EAttribute(text, kEnumName) {}

EAttrType::~EAttrType() = default;

// Addresses are constants, so the pointers are usable before the objects'
// constructors have run in any order of initialisation.
EAttrType *const EAttrType::STRING_TYPE = &kString;
EAttrType *const EAttrType::INTEGER_TYPE = &kInteger;
// The member name and the text can differ: DOUBLE_TYPE carries the text NUMBER_TYPE.
EAttrType *const EAttrType::DOUBLE_TYPE = &kDouble;
EAttrType *const EAttrType::JTOBJ_TYPE = &kJtObj;
EAttrType *const EAttrType::EXTNOBJ_TYPE = &kExtnObj;
EAttrType *const EAttrType::XYPAIR_TYPE = &kXYPair;
EAttrType *const EAttrType::RECTANGLE_TYPE = &kRectangle;
EAttrType *const EAttrType::MATRIX_TYPE = &kMatrix;
EAttrType *const EAttrType::TIMEPERIOD_TYPE = &kTimePeriod;
EAttrType *const EAttrType::UNKNOWN_TYPE = &kUnknown;
EAttrType *const EAttrType::TRIM_TYPE = &kTrim;
// The text of this one is INSERT_SHEET_TYPE, with one underscore more than the member name.
EAttrType *const EAttrType::INSERTSHEET_TYPE = &kInsertSheet;
