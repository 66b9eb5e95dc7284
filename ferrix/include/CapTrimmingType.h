// CapTrimmingType - one trimming definition of the device ("JobTrimmingObject"),
// made of seven component capabilities.
//
// A setter takes over the component it is given; a component stored before
// is deleted, unless the same one is given again.
#ifndef FERRIX_CAP_TRIMMING_TYPE_H
#define FERRIX_CAP_TRIMMING_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"

class FERRIX_API CapTrimmingType : public CapAttribute {
  public:
    CapTrimmingType();
    ~CapTrimmingType() override;

    CapDoubleType *getTrimmingHeight() const;
    CapDoubleType *getTrimmingWidth() const;
    CapDoubleType *getTrimmingOffset() const;
    CapDoubleType *getTrimmingOffsetHeight() const;
    CapDoubleType *getTrimmingOffsetWidth() const;
    CapStringType *getTrimmingUnits() const;
    CapIntegerType *getTrimmingType() const;

    // Each clears a default that none of the component's ranges or values
    // accepts, then stores the component (null stores null).
    void setTrimmingHeight(CapDoubleType *height);
    void setTrimmingWidth(CapDoubleType *width);
    void setTrimmingOffset(CapDoubleType *offset);
    void setTrimmingOffsetHeight(CapDoubleType *offsetHeight);
    void setTrimmingOffsetWidth(CapDoubleType *offsetWidth);
    void setTrimmingUnits(CapStringType *units);
    // Keeps the known codes (1, 2, 4; 3 and 1 once a soft-cover code 3 was
    // met) by their first lower bounds in a new capability and deletes the
    // argument; one without ranges is stored itself.
    void setTrimmingType(CapIntegerType *type);
    // Set by setTrimmingType for a type holding the soft-cover code 3.
    bool isTrimmingForCover() const;

    CapDoubleType *validateCapDoubleDefault(CapDoubleType *component);
    CapIntegerType *validateCapIntegerDefault(CapIntegerType *component);
    CapStringType *validateCapStringDefault(CapStringType *component);

  private:
    bool softCover = false;
    CapDoubleType *height = nullptr;
    CapDoubleType *width = nullptr;
    CapDoubleType *offset = nullptr;
    CapStringType *units = nullptr;
    CapIntegerType *type = nullptr;
    CapDoubleType *offsetHeight = nullptr;
    CapDoubleType *offsetWidth = nullptr;
};

#endif // FERRIX_CAP_TRIMMING_TYPE_H
