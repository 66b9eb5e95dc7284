// JmfAbortJobMsg.h - the Command message of type ABORT_JOB.
#ifndef FERRIX_JMF_ABORT_JOB_MSG_H
#define FERRIX_JMF_ABORT_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfAbortJobMsg : public JmfCommandMsg {
  public:
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfAbortJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAbortJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ABORT_JOB_MSG_H
