// DeviceCapFactory - makes capability objects without the caller handling
// construction failures: a creator answers null where the constructor
// throws JtRuntimeException (newCapJtNamedFeatureType and
// newCapInsertSheetType let failures through). Objects returned belong to
// the caller. It also switches the capability log on and off.
#ifndef FERRIX_DEVICE_CAP_FACTORY_H
#define FERRIX_DEVICE_CAP_FACTORY_H

#include "ferrix_export.h"

#include "CapDoubleType.h"
#include "CapInsertSheetType.h"
#include "CapIntegerType.h"
#include "CapJtNamedFeatureType.h"
#include "CapJtObjType.h"
#include "CapRGBType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "CapTrimmingType.h"
#include "DeviceCap.h"

#include <sheaf.h>

#include <string>

class FERRIX_API DeviceCapFactory {
  public:
    // Live factories; nothing depends on it.
    static int refCount;

    DeviceCapFactory();
    ~DeviceCapFactory();
    void init();

    // A new set read from the text or the stream's text, or an empty one;
    // null where the set refuses its input.
    DeviceCap *newDeviceCap(std::string text);
    DeviceCap *newDeviceCap(std::stringstream &stream);
    DeviceCap *newDeviceCap();

    CapDoubleType *newCapDoubleType();
    CapDoubleType *newCapDoubleType(std::string name);
    // One range lower ~ upper and the default (which need not lie in it);
    // null for a refused range.
    CapDoubleType *newCapDoubleType(std::string name, double lower, double upper, double defaultValue);
    CapIntegerType *newCapIntegerType();
    CapIntegerType *newCapIntegerType(std::string name);
    // As the double form; a Required name's default throws
    // JtRuntimeException code 1 to the caller, the capability freed first.
    CapIntegerType *newCapIntegerType(std::string name, int lower, int upper, int defaultValue);
    CapStringType *newCapStringType();
    CapStringType *newCapStringType(std::string name);
    CapJtObjType *newCapJtObjType(std::string name);
    CapTimePeriodType *newCapTimePeriodType(std::string name);
    CapTimePeriodType *newCapTimePeriodType(LocalizedString *name);
    CapRGBType *newCapRGBType(std::string name);
    CapTrimmingType *newCapTrimmingType();
    // Takes over the named-feature object; failures pass to the caller.
    CapJtNamedFeatureType *newCapJtNamedFeatureType(sheaf_int_object_s *namedFeature);
    CapInsertSheetType *newCapInsertSheetType();

    // Logs to the named file from now on (the library keeps its own copy of
    // the path); null or blanks switch logging off.
    void setLoggingEnabled(char *path);
};

#endif // FERRIX_DEVICE_CAP_FACTORY_H
