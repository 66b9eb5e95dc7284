// JmfResponseResumeJobMsg.h - the Response message of type RESPONSE_RESUME_JOB.
#ifndef FERRIX_JMF_RESPONSE_RESUME_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_RESUME_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseResumeJobMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseResumeJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseResumeJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_RESUME_JOB_MSG_H
