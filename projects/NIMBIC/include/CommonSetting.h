// The settings that the job, a page range and a page cell write alike to
// their own object: colour model, image shift, image alignment, reduce or
// enlarge, the N-up sheet-content box, and the lengths these read. Items
// are read as prefix + item text (the prefix is empty for the job); the
// attribute names follow the object kind.
#ifndef NIMBIC_COMMON_SETTING_H
#define NIMBIC_COMMON_SETTING_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class JobIF;
class ReferenceItem;
class Rotation;

class NIMBIC_API CommonSetting {
  public:
    // The object kinds.
    enum { kNoObject = 0, kJobObject = 1, kPageRangeObject = 2, kPageCellObject = 3 };

    // Image shift in points.
    struct ImageShiftValue {
        double frontX;
        double frontY;
        double backX;
        double backY;
    };

    CommonSetting();
    CommonSetting(boost::shared_ptr<JobIF> items, boost::shared_ptr<Rotation> rotation,
                  boost::shared_ptr<ReferenceItem> reference);
    virtual ~CommonSetting();

    void setColorSetting(const std::wstring &prefix, sheaf_int_object_s *&object,
                         const char *attribute);
    void setMarginAdjustmentImageShift(const std::wstring &prefix, sheaf_int_object_s *&object);
    void setMarginAdjustmentValue(const std::wstring &prefix, ImageShiftValue shift,
                                  sheaf_int_object_s *&object);
    // jobSetting becomes true when the item says the job's setting applies.
    void setImageAlignment(const std::wstring &prefix, sheaf_int_object_s *&object,
                           bool &jobSetting);
    void setReduceEnlargeFit(const std::wstring &prefix, sheaf_int_object_s *&object,
                             bool &jobSetting);
    virtual void setDuplex(std::wstring prefix, sheaf_int_object_s *&object);
    // The sheet-content box from the margins of a sheet in points; rotated
    // exchanges opposite margins.
    void setNupLayoutMargin(const std::wstring &prefix, sheaf_int_object_s *&object,
                            const double &sheetWidth, const double &sheetHeight, bool rotated);
    void getMargin(const std::wstring &prefix, double &left, double &right, double &top,
                   double &bottom, bool rotated);
    void getGutter(const std::wstring &prefix, double &horizontal, double &vertical);
    // "Inches", "Points" or "Millimeters" for the unit the item holds.
    std::string getUnitStringOfSheaf(const std::wstring &unitItem);
    static double convertDoubleIntoPoint(double value, const wchar_t *unit);
    int getObjectName() const;

  protected:
    void setObjectName(int kind);

    int m_objectName;
    boost::shared_ptr<JobIF> m_jobIF;
    boost::shared_ptr<ReferenceItem> m_referenceItem;
    boost::shared_ptr<Rotation> m_rotation;
};

} // namespace nimbic_engine

#endif // NIMBIC_COMMON_SETTING_H
