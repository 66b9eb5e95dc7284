// JmfResponseJobStatusMsg.h - the Response message of type RESPONSE_JOB_STATUS.
#ifndef FERRIX_JMF_RESPONSE_JOB_STATUS_MSG_H
#define FERRIX_JMF_RESPONSE_JOB_STATUS_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseJobStatusMsg : public JmfResponseMsg {
  public:
    static const JtAttrName DEV_ID;
    static const JtAttrName QUEUE_ENTRIES;
    static const JtAttrName QUEUE_STATUS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseJobStatusMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_JOB_STATUS_MSG_H
