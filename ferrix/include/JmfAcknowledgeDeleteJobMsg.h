// JmfAcknowledgeDeleteJobMsg.h - the Acknowledge message of type ACKNOWLEDGE_DELETE_JOB.
#ifndef FERRIX_JMF_ACKNOWLEDGE_DELETE_JOB_MSG_H
#define FERRIX_JMF_ACKNOWLEDGE_DELETE_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfAcknowledgeQueueEntryHandlingMsg.h"

class FERRIX_API JmfAcknowledgeDeleteJobMsg : public JmfAcknowledgeQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfAcknowledgeDeleteJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAcknowledgeDeleteJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACKNOWLEDGE_DELETE_JOB_MSG_H
