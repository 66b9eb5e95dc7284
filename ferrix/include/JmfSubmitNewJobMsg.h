// JmfSubmitNewJobMsg.h - the Command message of type SUBMIT_NEW_JOB.
#ifndef FERRIX_JMF_SUBMIT_NEW_JOB_MSG_H
#define FERRIX_JMF_SUBMIT_NEW_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfSubmitNewJobMsg : public JmfMessage {
  public:
    static const JtAttrName JDF_URL;
    static const JtAttrName MIN_DURATION;
    static const JtAttrName RETURN_JMF;
    static const JtAttrName RETURN_URL;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSubmitNewJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSubmitNewJobMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SUBMIT_NEW_JOB_MSG_H
