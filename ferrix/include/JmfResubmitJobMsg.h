// JmfResubmitJobMsg.h - the Command message of type RESUBMIT_JOB.
#ifndef FERRIX_JMF_RESUBMIT_JOB_MSG_H
#define FERRIX_JMF_RESUBMIT_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfResubmitJobMsg : public JmfMessage {
  public:
    static const JtAttrName JDF_URL;
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResubmitJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResubmitJobMsg() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESUBMIT_JOB_MSG_H
