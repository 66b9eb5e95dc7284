// JmfAcknowledgeReturnJobMsg.h - the Acknowledge message of type ACKNOWLEDGE_RETURN_JOB.
#ifndef FERRIX_JMF_ACKNOWLEDGE_RETURN_JOB_MSG_H
#define FERRIX_JMF_ACKNOWLEDGE_RETURN_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfAcknowledgeMsg.h"

class FERRIX_API JmfAcknowledgeReturnJobMsg : public JmfAcknowledgeMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfAcknowledgeReturnJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAcknowledgeReturnJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACKNOWLEDGE_RETURN_JOB_MSG_H
