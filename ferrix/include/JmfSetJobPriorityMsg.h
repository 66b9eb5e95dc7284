// JmfSetJobPriorityMsg.h - the Command message of type SET_JOB_PRIORITY.
#ifndef FERRIX_JMF_SET_JOB_PRIORITY_MSG_H
#define FERRIX_JMF_SET_JOB_PRIORITY_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfSetJobPriorityMsg : public JmfMessage {
  public:
    static const JtAttrName JOBID;
    static const JtAttrName PRIORITY;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSetJobPriorityMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSetJobPriorityMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SET_JOB_PRIORITY_MSG_H
