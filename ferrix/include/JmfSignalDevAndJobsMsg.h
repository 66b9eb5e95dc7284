// JmfSignalDevAndJobsMsg.h - the Signal message of type SIGNAL_DEV_AND_JOB_STATUS.
#ifndef FERRIX_JMF_SIGNAL_DEV_AND_JOBS_MSG_H
#define FERRIX_JMF_SIGNAL_DEV_AND_JOBS_MSG_H

#include "ferrix_export.h"

#include "JmfSignalMsg.h"

class FERRIX_API JmfSignalDevAndJobsMsg : public JmfSignalMsg {
  public:
    static const JtAttrName STATUS_QUERY;
    static const JtAttrName DEVS_AND_JOBS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSignalDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalDevAndJobsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_DEV_AND_JOBS_MSG_H
