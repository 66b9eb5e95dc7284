// JmfResponseQueueEntryHandlingMsg.h - the base of the queue-entry Response messages.
#ifndef FERRIX_JMF_RESPONSE_QUEUE_ENTRY_HANDLING_MSG_H
#define FERRIX_JMF_RESPONSE_QUEUE_ENTRY_HANDLING_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseQueueEntryHandlingMsg : public JmfResponseMsg {
  public:
    static const JtAttrName QUEUE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseQueueEntryHandlingMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseQueueEntryHandlingMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_QUEUE_ENTRY_HANDLING_MSG_H
