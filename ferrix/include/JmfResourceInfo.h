// JmfResourceInfo.h - the ResourceInfo element.
#ifndef FERRIX_JMF_RESOURCE_INFO_H
#define FERRIX_JMF_RESOURCE_INFO_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfResourceInfo : public JmfObject {
  public:
    static const JtAttrName AVAILABLE_AMOUNT;
    static const JtAttrName LEVEL;
    static const JtAttrName LOCATION;
    static const JtAttrName RESOURCE_NAME;
    static const JtAttrName PRODUCT_ID;
    static const JtAttrName COMMAND_RESULT;
    static const JtAttrName SHEAF_OBJECT;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResourceInfo(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new ResourceInfo with source's first amount, level, location and
    // resource name and clones of its job-ticket objects; null gives an
    // empty one.
    explicit JmfResourceInfo(JmfResourceInfo *source);
    ~JmfResourceInfo() override;
    XMLUtil::DOMElement *toXML() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESOURCE_INFO_H
