// JmfResponseDevAndJobsMsg.h - the Response message of type RESPONSE_DEV_AND_JOB_STATUS.
#ifndef FERRIX_JMF_RESPONSE_DEV_AND_JOBS_MSG_H
#define FERRIX_JMF_RESPONSE_DEV_AND_JOBS_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseDevAndJobsMsg : public JmfResponseMsg {
  public:
    static const JtAttrName DEVS_AND_JOBS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseDevAndJobsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_DEV_AND_JOBS_MSG_H
