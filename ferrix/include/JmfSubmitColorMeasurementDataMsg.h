// JmfSubmitColorMeasurementDataMsg.h - the Command message of type SUBMIT_COLOR_MEASUREMENT_DATA.
#ifndef FERRIX_JMF_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H
#define FERRIX_JMF_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfSubmitColorMeasurementDataMsg : public JmfCommandMsg {
  public:
    static const JtAttrName MEASURED_DATA;
    static const JtAttrName MEDIA_CATALOG_ID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSubmitColorMeasurementDataMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSubmitColorMeasurementDataMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SUBMIT_COLOR_MEASUREMENT_DATA_MSG_H
