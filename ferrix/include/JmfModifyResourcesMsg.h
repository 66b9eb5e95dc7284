// JmfModifyResourcesMsg.h - the Command message of type MODIFY_RESOURCES.
#ifndef FERRIX_JMF_MODIFY_RESOURCES_MSG_H
#define FERRIX_JMF_MODIFY_RESOURCES_MSG_H

#include "ferrix_export.h"

#include "JmfCommandMsg.h"

class FERRIX_API JmfModifyResourcesMsg : public JmfCommandMsg {
  public:
    static const JtAttrName EXACT;
    static const JtAttrName PRODUCT_ID;
    static const JtAttrName PRODUCT_ID_TO_COPY;
    static const JtAttrName RESOURCE_NAME;
    static const JtAttrName UPDATE_METHOD;
    static const JtAttrName SHEAF_OBJECTS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfModifyResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfModifyResourcesMsg() override;
    XMLUtil::DOMElement *toXML() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_MODIFY_RESOURCES_MSG_H
