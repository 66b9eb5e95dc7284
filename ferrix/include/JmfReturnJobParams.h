// JmfReturnJobParams.h - the ReturnQueueEntryParams element.
#ifndef FERRIX_JMF_RETURN_JOB_PARAMS_H
#define FERRIX_JMF_RETURN_JOB_PARAMS_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfReturnJobParams : public JmfObject {
  public:
    static const JtAttrName ABORTED;
    static const JtAttrName COMPLETED;
    static const JtAttrName JOBID;
    static const JtAttrName URL;
    static const JtAttrName PRIORITY;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfReturnJobParams(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new ReturnQueueEntryParams with the first value of each attribute
    // of source; null gives an empty one.
    explicit JmfReturnJobParams(JmfReturnJobParams *source);
    ~JmfReturnJobParams() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RETURN_JOB_PARAMS_H
