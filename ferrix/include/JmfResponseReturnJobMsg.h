// JmfResponseReturnJobMsg.h - the Response message of type RESPONSE_RETURN_JOB.
#ifndef FERRIX_JMF_RESPONSE_RETURN_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_RETURN_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseReturnJobMsg : public JmfResponseMsg {
  public:
    static const JtAttrName ACKNOWLEDGED;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseReturnJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseReturnJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_RETURN_JOB_MSG_H
