// CapMatrixType - a coordinate transformation matrix capability (a b c d tx
// ty): allowed rotation angles in degrees, an allowed shift (x1 y1 x2 y2) and
// an optional default that must be a pure rotation.
//
// The capability owns its rotation ranges, shift and default arrays; the
// getters hand out its own pointers, which callers do not free.
#ifndef FERRIX_CAP_MATRIX_TYPE_H
#define FERRIX_CAP_MATRIX_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "RangeDouble.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapMatrixType : public CapAttribute {
  public:
    explicit CapMatrixType(LocalizedString *name);
    explicit CapMatrixType(std::string name);
    ~CapMatrixType() override;

    // Appends a copy of the range; null throws JtRuntimeException code 2.
    bool addRotationAngleRange(RangeDouble *range);
    // False for an empty list.
    bool addRotationAngleRangeList(std::vector<RangeDouble *> ranges);
    bool addRotationAngleRangeList(std::list<RangeDouble *> ranges);
    std::vector<RangeDouble *> getAllowedRotateList() const;
    std::string getAllowedRotateListAsString() const;

    double *getAllowedShift() const;
    void setAllowedShiftX(double x1, double x2);
    void setAllowedShiftY(double y1, double y2);
    // Copies four values; null throws JtRuntimeException code 2.
    void setAllowedShift(double *shift);
    std::string getAllowedShiftAsString() const;

    // values[first..last] printed with fmt, joined by blanks; a negative
    // zero is written as zero, and "%f" texts pass the decimal form.
    std::string format(double *values, int first, int last, int count, const char *fmt) const;

    // Stores a copy of six values when a = d, b = -c and a*a + b*b is 1
    // within 0.001; anything else is ignored.
    void setDefault(double *matrix);
    // The rotation of angle degrees (0 <= angle < 360) with that placement.
    void setDefault(double angle, double tx, double ty);
    void setDefaultAngle(double angle);
    double getDefaultAngle() const;
    // acos in whole degrees.
    double getAngleDegrees(double cosine) const;
    void setDefaultPlacementX(double tx);
    void setDefaultPlacementY(double ty);
    bool hasDefault() const;
    double *getDefaultValue() const;
    std::string getDefaultValueAsString() const;

  private:
    void setShiftBounds(int first, double lower, double upper);
    void setPlacement(int index, double value);

    std::string matrixFormat = "%#1.4f";
    std::string placementFormat = "%f";
    std::vector<std::unique_ptr<RangeDouble>> rotations;
    double defaultAngle = 0;
    std::unique_ptr<double[]> allowedShift;
    double shiftStart[4] = {0, 0, 0, 0};
    std::unique_ptr<double[]> defaultValue;
    double identity[6] = {1, 0, 0, 1, 0, 0};
    bool defaultSet = false;
    double tolerance = 0.001;
};

#endif // FERRIX_CAP_MATRIX_TYPE_H
