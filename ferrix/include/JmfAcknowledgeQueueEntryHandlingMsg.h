// JmfAcknowledgeQueueEntryHandlingMsg.h - the base of the queue-entry Acknowledge messages.
#ifndef FERRIX_JMF_ACKNOWLEDGE_QUEUE_ENTRY_HANDLING_MSG_H
#define FERRIX_JMF_ACKNOWLEDGE_QUEUE_ENTRY_HANDLING_MSG_H

#include "ferrix_export.h"

#include "JmfAcknowledgeMsg.h"

class FERRIX_API JmfAcknowledgeQueueEntryHandlingMsg : public JmfAcknowledgeMsg {
  public:
    static const JtAttrName QUEUE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfAcknowledgeQueueEntryHandlingMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAcknowledgeQueueEntryHandlingMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACKNOWLEDGE_QUEUE_ENTRY_HANDLING_MSG_H
