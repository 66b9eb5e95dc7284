// JmfQuerySubmissionMethodsMsg.h - the Query message of type QUERY_SUBMISSION_METHODS.
#ifndef FERRIX_JMF_QUERY_SUBMISSION_METHODS_MSG_H
#define FERRIX_JMF_QUERY_SUBMISSION_METHODS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQuerySubmissionMethodsMsg : public JmfQueryMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQuerySubmissionMethodsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQuerySubmissionMethodsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_SUBMISSION_METHODS_MSG_H
