// The typed job-ticket values of an import, all kinds together.
#ifndef NIMBIC_SHEAF_ATTR_VAL_TYPES_H
#define NIMBIC_SHEAF_ATTR_VAL_TYPES_H

#include "SheafValueBase.h"
#include "SheafValueBoolean.h"
#include "SheafValueIntegerList.h"
#include "SheafValueModifyRecord.h"
#include "SheafValueNumeric.h"
#include "SheafValueRGB.h"
#include "SheafValueRange.h"
#include "SheafValueStartPage.h"
#include "SheafValueString.h"
#include "SheafValueTimes.h"

#endif // NIMBIC_SHEAF_ATTR_VAL_TYPES_H
