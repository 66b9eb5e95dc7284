// JmfAcknowledgeSuspendJobMsg.h - the Acknowledge message of type ACKNOWLEDGE_SUSPEND_JOB.
#ifndef FERRIX_JMF_ACKNOWLEDGE_SUSPEND_JOB_MSG_H
#define FERRIX_JMF_ACKNOWLEDGE_SUSPEND_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfAcknowledgeQueueEntryHandlingMsg.h"

class FERRIX_API JmfAcknowledgeSuspendJobMsg : public JmfAcknowledgeQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfAcknowledgeSuspendJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAcknowledgeSuspendJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACKNOWLEDGE_SUSPEND_JOB_MSG_H
