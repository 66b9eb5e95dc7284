// JmfReturnJobMsg.h - the Command message of type RETURN_JOB.
#ifndef FERRIX_JMF_RETURN_JOB_MSG_H
#define FERRIX_JMF_RETURN_JOB_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfReturnJobMsg : public JmfCommandMsg {
  public:
    static const JtAttrName RETURN_JOB_PARAMS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfReturnJobMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfReturnJobMsg() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RETURN_JOB_MSG_H
