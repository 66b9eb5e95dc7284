// JmfResponseDeleteJobMsg.h - the Response message of type RESPONSE_DELETE_JOB.
#ifndef FERRIX_JMF_RESPONSE_DELETE_JOB_MSG_H
#define FERRIX_JMF_RESPONSE_DELETE_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseDeleteJobMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    static const JtAttrName ACKNOWLEDGED;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseDeleteJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseDeleteJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_DELETE_JOB_MSG_H
