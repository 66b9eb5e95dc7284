// Whether the whole job is turned by an additional 180 degrees (finishing on
// the right or top turns it), and what follows from the turn: the page-cell
// rotation, negated margin offsets and the reversed N-up page order.
#ifndef NIMBIC_ROTATION_H
#define NIMBIC_ROTATION_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <memory>
#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class ReferenceItem;

class NIMBIC_API Rotation {
  public:
    // Reads "orientation" and the common N-up text.
    Rotation(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
             boost::shared_ptr<ReferenceItem> reference);
    ~Rotation();
    Rotation(const Rotation &) = delete;
    Rotation &operator=(const Rotation &) = delete;

    // Decides the turn once; before it the job reads as not turned.
    void initAdditionalRotation();
    bool isAdditionalRotation180() const;

    // The job's "rotation" as a sheaf_rotation_t into the attribute.
    void setJobRotation(sheaf_int_object_s *&object, const char *attribute);
    // The same for the special page of prefix; follows is true, and nothing
    // is written, when the page keeps the job's rotation and finishing.
    void setExRotation(std::wstring prefix, sheaf_int_object_s *&object, const char *attribute,
                       bool &follows);
    void offsetMarginAdjustment(double &offset) const;
    void setPageOrderIn180RotatedCase(sheaf_presentation_direction_t &direction) const;

  private:
    bool checkFinishingTypeStandard();
    bool getRotationInfoFromPerfectBind();
    bool getRotationInfoFromRingBind();
    bool getRotationInfoFromBooklet();
    bool getRotationInfoFromPunch();
    bool getRotationInfoFromFolding();
    bool getRotationInfoFromStaple();
    // Whether any of the prefixed punch, staple and fold items is "on".
    bool getExPostPrintValue(const std::wstring &prefix);
    void setRotationPrintAttribute(const std::wstring &prefix, sheaf_int_object_s *&object,
                                   const char *attribute, const std::wstring &value);
    // Degrees of a "degree_N" value, turned with the job, modulo 360.
    int getRotationValue(const std::wstring &value) const;
    bool turnedByLayout() const;
    std::wstring item(const std::wstring &name);

    boost::shared_ptr<JobStatus> status_;
    boost::shared_ptr<JobIF> items_;
    boost::shared_ptr<ReferenceItem> reference_;
    std::unique_ptr<wchar_t[]> orientation_;
    std::unique_ptr<wchar_t[]> commonNup_;
    bool additionalRotation_;
};

} // namespace nimbic_engine

#endif // NIMBIC_ROTATION_H
