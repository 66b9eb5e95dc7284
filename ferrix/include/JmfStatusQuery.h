// JmfStatusQuery.h - the StatusQuParams element.
#ifndef FERRIX_JMF_STATUS_QUERY_H
#define FERRIX_JMF_STATUS_QUERY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfStatusQuery : public JmfObject {
  public:
    static const JtAttrName DO_NOT_FILTER_NON_JMF_JOBS;
    static const JtAttrName DEV_DETAILS;
    static const JtAttrName JOB_DETAILS;
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfStatusQuery(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new StatusQuParams with the first value of each of source's attributes; null gives an empty one.
    explicit JmfStatusQuery(JmfStatusQuery *source);
    ~JmfStatusQuery() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_STATUS_QUERY_H
