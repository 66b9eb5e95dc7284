// JmfResponseDevQueryMsg.h - the Response message of type RESPONSE_DEV_QUERY.
#ifndef FERRIX_JMF_RESPONSE_DEV_QUERY_MSG_H
#define FERRIX_JMF_RESPONSE_DEV_QUERY_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseDevQueryMsg : public JmfResponseMsg {
  public:
    static const JtAttrName DEV_INFOS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseDevQueryMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseDevQueryMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_DEV_QUERY_MSG_H
