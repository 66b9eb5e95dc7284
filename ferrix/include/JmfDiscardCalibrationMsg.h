// JmfDiscardCalibrationMsg.h - the Command message of type DISCARD_CALIBRATION.
#ifndef FERRIX_JMF_DISCARD_CALIBRATION_MSG_H
#define FERRIX_JMF_DISCARD_CALIBRATION_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfDiscardCalibrationMsg : public JmfCommandMsg {
  public:
    static const JtAttrName MEDIA_CATALOG_ID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfDiscardCalibrationMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfDiscardCalibrationMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_DISCARD_CALIBRATION_MSG_H
