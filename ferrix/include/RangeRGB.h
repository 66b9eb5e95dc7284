// RangeRGB - a range of colours between two holders of libsheaf RGB values.
//
// A holder is a single allocated cell holding one libsheaf handle, freed by
// releaseRGB. The range owns both holders; bounds with the same handle are
// released once. Colours are ordered by red, then green, then blue.
#ifndef FERRIX_RANGE_RGB_H
#define FERRIX_RANGE_RGB_H

#include "ferrix_export.h"

#include <sheaf.h>

#include <string>

class FERRIX_API RangeRGB {
  public:
    // Takes both holders, in either order; a null one throws
    // JtRuntimeException code 1 and the holders stay the caller's.
    RangeRGB(sheaf_RGB_s **lower, sheaf_RGB_s **upper);
    ~RangeRGB();
    RangeRGB(const RangeRGB &) = delete;
    RangeRGB &operator=(const RangeRGB &) = delete;

    sheaf_RGB_s *getLower() const;
    sheaf_RGB_s *getUpper() const;
    bool isValid(sheaf_RGB_s **value) const;
    // "0 0 0" for a single colour, else per component "n" or "low~high":
    // "0~255 0 10~20".
    std::string toString() const;

    // -1, 0 or 1; 999 when either is null.
    static int compare(sheaf_RGB_s **a, sheaf_RGB_s **b);
    // Frees the handle and the holder; null is ignored.
    static void releaseRGB(sheaf_RGB_s **holder);

  private:
    sheaf_RGB_s **lower;
    sheaf_RGB_s **upper;
};

#endif // FERRIX_RANGE_RGB_H
