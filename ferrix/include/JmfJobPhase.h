// JmfJobPhase.h - the JobPhase element.
#ifndef FERRIX_JMF_JOB_PHASE_H
#define FERRIX_JMF_JOB_PHASE_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfJobPhase : public JmfObject {
  public:
    static const JtAttrName AMOUNT;
    static const JtAttrName COPIES_AMOUNT;
    static const JtAttrName TOTAL_COPIES_AMOUNT;
    static const JtAttrName JOBID;
    static const JtAttrName JOBID_APPLICATION;
    static const JtAttrName JOBNAME;
    static const JtAttrName JOB_PARTID_APPLICATION;
    static const JtAttrName PAGES_AMOUNT;
    static const JtAttrName TOTAL_PAGES_AMOUNT;
    static const JtAttrName PERCENT_COMPLETED;
    static const JtAttrName STATUS;
    static const JtAttrName STATUS_DETAILS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfJobPhase(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new JobPhase with the first value of each of source's twelve attributes; null gives an empty one.
    explicit JmfJobPhase(JmfJobPhase *source);
    ~JmfJobPhase() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_JOB_PHASE_H
