// JmfApplyCalibrationMsg.h - the Command message of type APPLY_CALIBRATION.
#ifndef FERRIX_JMF_APPLY_CALIBRATION_MSG_H
#define FERRIX_JMF_APPLY_CALIBRATION_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfApplyCalibrationMsg : public JmfCommandMsg {
  public:
    static const JtAttrName MEDIA_CATALOG_ID;
    static const JtAttrName CALIBRATION_TYPE_NAME;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfApplyCalibrationMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfApplyCalibrationMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_APPLY_CALIBRATION_MSG_H
