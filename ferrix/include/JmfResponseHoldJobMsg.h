// JmfResponseHoldJobMsg.h - the Response message of type RESPONSE_HOLD_JOB.
#ifndef FERRIX_JMF_RESPONSE_HOLD_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_HOLD_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseHoldJobMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    static const JtAttrName ACKNOWLEDGED;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseHoldJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseHoldJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_HOLD_JOB_MSG_H
