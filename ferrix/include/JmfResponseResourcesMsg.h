// JmfResponseResourcesMsg.h - the Response message of type RESPONSE_RESOURCES.
#ifndef FERRIX_JMF_RESPONSE_RESOURCES_MSG_H
#define FERRIX_JMF_RESPONSE_RESOURCES_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseResourcesMsg : public JmfResponseMsg {
  public:
    static const JtAttrName RESOURCE_INFOS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseResourcesMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_RESOURCES_MSG_H
