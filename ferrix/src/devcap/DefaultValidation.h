// The default checks that the trimming definition and the DevCap codec
// share: a default that the capability's ranges or values do not hold is
// dropped (the has-default flag cleared), and the capability is returned.
#ifndef FERRIX_DEFAULT_VALIDATION_H
#define FERRIX_DEFAULT_VALIDATION_H

#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"

#include <string>

struct DefaultValidation {
    // A default that no range holds is dropped; without ranges it stays.
    static CapDoubleType *validateCapDoubleDefault(CapDoubleType *capability);
    static CapIntegerType *validateCapIntegerDefault(CapIntegerType *capability);
    // A default that the capability does not allow is dropped, also when
    // it has no range at all.
    static CapIntegerType *dropDisallowedDefault(CapIntegerType *capability);
    // A default that, trimmed, equals no trimmed value name is dropped;
    // without values it stays.
    static CapStringType *validateCapStringDefault(CapStringType *capability);
    static CapTimePeriodType *validateCapTimePeriodDefault(CapTimePeriodType *capability);
    // By class: string, (time period when asked), integer, double; others
    // unchanged. The capability set checks time periods, the codec not.
    static CapAttribute *validateGeneric(CapAttribute *capability, bool timePeriods = false);
    // A closed enumeration's default: kept when a range holds it, or, with
    // no range at all, when libsheaf has a keyword for it.
    static CapIntegerType *capAsNonExtensibleEnum(const std::string &name, CapIntegerType *capability);
    // Closed enumerations (DevCapUtil::enumerations) by their rules, any
    // other capability by validateGeneric.
    static CapAttribute *valid(CapAttribute *capability, bool timePeriods = false);
};

#endif // FERRIX_DEFAULT_VALIDATION_H
