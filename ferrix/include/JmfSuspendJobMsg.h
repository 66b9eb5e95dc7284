// JmfSuspendJobMsg.h - the Command message of type SUSPEND_JOB.
#ifndef FERRIX_JMF_SUSPEND_JOB_MSG_H
#define FERRIX_JMF_SUSPEND_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfSuspendJobMsg : public JmfCommandMsg {
  public:
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSuspendJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSuspendJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SUSPEND_JOB_MSG_H
