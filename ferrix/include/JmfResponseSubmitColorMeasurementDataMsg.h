// JmfResponseSubmitColorMeasurementDataMsg.h - the Response message of type
// RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA.
#ifndef FERRIX_JMF_RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H
#define FERRIX_JMF_RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseSubmitColorMeasurementDataMsg : public JmfResponseMsg {
  public:
    static const JtAttrName CALIBRATION_DATA;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseSubmitColorMeasurementDataMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseSubmitColorMeasurementDataMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H
