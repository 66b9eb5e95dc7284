// JmfQueryActiveSubscriptionsMsg.h - the Query message of type QUERY_ACTIVE_SUBSCRIPTIONS.
#ifndef FERRIX_JMF_QUERY_ACTIVE_SUBSCRIPTIONS_MSG_H
#define FERRIX_JMF_QUERY_ACTIVE_SUBSCRIPTIONS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryActiveSubscriptionsMsg : public JmfQueryMsg {
  public:
    static const JtAttrName CHANNEL_ID;
    static const JtAttrName SUBSCRIBED_DEV_ID;
    static const JtAttrName SUBSCRIBED_JOBID;
    static const JtAttrName URL;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryActiveSubscriptionsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryActiveSubscriptionsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_ACTIVE_SUBSCRIPTIONS_MSG_H
