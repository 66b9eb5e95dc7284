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
    // set - the queue's own names (JmfQueue::DEV_ID, STATUS, JOB_ENTRIES)
    // go to the queue and answer its result; without a queue the answer is
    // false and the attribute stays the caller's, neither stored nor freed.
    // Other names are held by the message.
    bool set(JmfAttribute *attribute) override;
    // get - the queue's attribute for the queue's own names (null without a
    // queue), the message's for the others.
    JmfAttribute *get(const JtAttrName &name) override;
    // writeSpecialAttributes - a failed answer (any return code not 0)
    // carries no Queue; the object keeps it.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_QUEUE_ENTRY_HANDLING_MSG_H
