// JmfResourceQuery.h - the ResourceQuParams element.
#ifndef FERRIX_JMF_RESOURCE_QUERY_H
#define FERRIX_JMF_RESOURCE_QUERY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfResourceQuery : public JmfObject {
  public:
    static const JtAttrName EXACT;
    static const JtAttrName LOCATION;
    static const JtAttrName JOBID;
    static const JtAttrName RESOURCE_DETAILS;
    static const JtAttrName RESOURCE_NAME;
    static const JtAttrName SCOPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResourceQuery(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResourceQuery() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESOURCE_QUERY_H
