// JmfResponseSetJobPositionMsg.h - the Response message of type RESPONSE_SET_JOB_POSITION.
#ifndef FERRIX_JMF_RESPONSE_SET_JOB_POSITION_MSG_H
#define FERRIX_JMF_RESPONSE_SET_JOB_POSITION_MSG_H

#include "ferrix_export.h"

#include "JmfResponseQueueEntryHandlingMsg.h"

class FERRIX_API JmfResponseSetJobPositionMsg : public JmfResponseQueueEntryHandlingMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseSetJobPositionMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseSetJobPositionMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_SET_JOB_POSITION_MSG_H
