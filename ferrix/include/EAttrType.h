// EAttrType - the value kinds of device capabilities. Each kind is one
// shared constant for the life of the process; capabilities point at them
// and never own them.
#ifndef FERRIX_E_ATTR_TYPE_H
#define FERRIX_E_ATTR_TYPE_H

#include "ferrix_export.h"

#include "EAttribute.h"

class FERRIX_API EAttrType : public EAttribute {
  public:
    explicit EAttrType(const char *text);
    ~EAttrType();

    static EAttrType *const STRING_TYPE;
    static EAttrType *const INTEGER_TYPE;
    static EAttrType *const DOUBLE_TYPE; // "NUMBER_TYPE"
    static EAttrType *const JTOBJ_TYPE;
    static EAttrType *const EXTNOBJ_TYPE;
    static EAttrType *const XYPAIR_TYPE;
    static EAttrType *const RECTANGLE_TYPE;
    static EAttrType *const MATRIX_TYPE;
    static EAttrType *const TIMEPERIOD_TYPE;
    static EAttrType *const UNKNOWN_TYPE;
    static EAttrType *const TRIM_TYPE;
    static EAttrType *const INSERTSHEET_TYPE; // "INSERT_SHEET_TYPE"
};

#endif // FERRIX_E_ATTR_TYPE_H
