// JmfQueryResourcesMsg.h - the Query message of type QUERY_RESOURCES.
#ifndef FERRIX_JMF_QUERY_RESOURCES_MSG_H
#define FERRIX_JMF_QUERY_RESOURCES_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryResourcesMsg : public JmfQueryMsg {
  public:
    static const JtAttrName RESOURCE_QUERY;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryResourcesMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_RESOURCES_MSG_H
