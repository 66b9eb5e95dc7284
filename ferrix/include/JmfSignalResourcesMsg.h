// JmfSignalResourcesMsg.h - the Signal message of type SIGNAL_RESOURCES.
#ifndef FERRIX_JMF_SIGNAL_RESOURCES_MSG_H
#define FERRIX_JMF_SIGNAL_RESOURCES_MSG_H

#include "ferrix_export.h"

#include "JmfSignalMsg.h"

class FERRIX_API JmfSignalResourcesMsg : public JmfSignalMsg {
  public:
    static const JtAttrName RESOURCE_QUERY;
    static const JtAttrName RESOURCE_INFOS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSignalResourcesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalResourcesMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_RESOURCES_MSG_H
