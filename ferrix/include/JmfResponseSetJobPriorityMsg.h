// JmfResponseSetJobPriorityMsg.h - the Response message of type RESPONSE_SET_JOB_PRIORITY.
#ifndef FERRIX_JMF_RESPONSE_SET_JOB_PRIORITY_MSG_H
#define FERRIX_JMF_RESPONSE_SET_JOB_PRIORITY_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseSetJobPriorityMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseSetJobPriorityMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseSetJobPriorityMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_SET_JOB_PRIORITY_MSG_H
