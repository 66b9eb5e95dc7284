// JmfResponseResubmitJobMsg.h - the Response message of type RESPONSE_RESUBMIT_JOB.
#ifndef FERRIX_JMF_RESPONSE_RESUBMIT_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_RESUBMIT_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseResubmitJobMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseResubmitJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseResubmitJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_RESUBMIT_JOB_MSG_H
