// JmfResponseDiscardCalibrationMsg.h - the Response message of type RESPONSE_DISCARD_CALIBRATION.
#ifndef FERRIX_JMF_RESPONSE_DISCARD_CALIBRATION_MSG_H
#define FERRIX_JMF_RESPONSE_DISCARD_CALIBRATION_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseDiscardCalibrationMsg : public JmfResponseMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseDiscardCalibrationMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseDiscardCalibrationMsg() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_DISCARD_CALIBRATION_MSG_H
