// JmfSignalJobStatusMsg.h - the Signal message of type SIGNAL_JOB_STATUS.
#ifndef FERRIX_JMF_SIGNAL_JOB_STATUS_MSG_H
#define FERRIX_JMF_SIGNAL_JOB_STATUS_MSG_H

#include "ferrix_export.h"

#include "JmfSignalMsg.h"

class FERRIX_API JmfSignalJobStatusMsg : public JmfSignalMsg {
  public:
    static const JtAttrName DO_NOT_FILTER_NON_JMF_JOBS;
    static const JtAttrName PREVIEW_USAGES;
    static const JtAttrName DEV_ID;
    static const JtAttrName QUEUE_ENTRIES;
    static const JtAttrName QUEUE_STATUS;
    static const JtAttrName MAX_ENTRIES;
    static const JtAttrName QUEUE_ENTRY_DEFS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSignalJobStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalJobStatusMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_JOB_STATUS_MSG_H
