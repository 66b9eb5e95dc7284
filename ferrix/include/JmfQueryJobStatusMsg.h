// JmfQueryJobStatusMsg.h - the Query message of type QUERY_JOB_STATUS.
#ifndef FERRIX_JMF_QUERY_JOB_STATUS_MSG_H
#define FERRIX_JMF_QUERY_JOB_STATUS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryJobStatusMsg : public JmfQueryMsg {
  public:
    static const JtAttrName DO_NOT_FILTER_NON_JMF_JOBS;
    static const JtAttrName MAX_ENTRIES;
    static const JtAttrName PREVIEW_USAGES;
    static const JtAttrName QUEUE_ENTRY_DEFS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryJobStatusMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_JOB_STATUS_MSG_H
