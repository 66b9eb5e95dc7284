// JmfResponseResumeDevMsg.h - the Response message of type RESPONSE_RESUME_DEV.
#ifndef FERRIX_JMF_RESPONSE_RESUME_DEV_MSG_H
#define FERRIX_JMF_RESPONSE_RESUME_DEV_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseResumeDevMsg : public JmfResponseMsg {
  public:
    static const JtAttrName DEV_INFO;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseResumeDevMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseResumeDevMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_RESUME_DEV_MSG_H
