// JmfResponseNewJobMsg.h - the Response message of type RESPONSE_NEW_JOB.
#ifndef FERRIX_JMF_RESPONSE_NEW_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_NEW_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseNewJobMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    static const JtAttrName JOB_ENTRY;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseNewJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseNewJobMsg() override;
    // toXML - JOB_ENTRY is rebuilt as copies of the queue's entries (none
    // when the queue has none), written beside the Queue.
    XMLUtil::DOMElement *toXML() override;
    // writeSpecialAttributes - the Queue (if kept) says "Running" and holds
    // no entries; a failed answer carries no entries either.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_NEW_JOB_MSG_H
