// JmfResumeJobMsg.h - the Command message of type RESUME_JOB.
#ifndef FERRIX_JMF_RESUME_JOB_MSG_H
#define FERRIX_JMF_RESUME_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfResumeJobMsg : public JmfMessage {
  public:
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResumeJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResumeJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESUME_JOB_MSG_H
