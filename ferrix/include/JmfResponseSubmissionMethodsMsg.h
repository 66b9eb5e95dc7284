// JmfResponseSubmissionMethodsMsg.h - the Response message of type RESPONSE_SUBMISSION_METHODS.
#ifndef FERRIX_JMF_RESPONSE_SUBMISSION_METHODS_MSG_H
#define FERRIX_JMF_RESPONSE_SUBMISSION_METHODS_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseSubmissionMethodsMsg : public JmfResponseMsg {
  public:
    static const JtAttrName SUBMISSION_METHODS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseSubmissionMethodsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseSubmissionMethodsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_SUBMISSION_METHODS_MSG_H
