// JmfQueryDevAndJobsMsg.h - the Query message of type QUERY_DEV_AND_JOB_STATUS.
#ifndef FERRIX_JMF_QUERY_DEV_AND_JOBS_MSG_H
#define FERRIX_JMF_QUERY_DEV_AND_JOBS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryDevAndJobsMsg : public JmfQueryMsg {
  public:
    static const JtAttrName STATUS_QUERY;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryDevAndJobsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryDevAndJobsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_DEV_AND_JOBS_MSG_H
