// JmfResponseActiveSubscriptionsMsg.h - the Response message of type RESPONSE_ACTIVE_SUBSCRIPTIONS.
#ifndef FERRIX_JMF_RESPONSE_ACTIVE_SUBSCRIPTIONS_MSG_H
#define FERRIX_JMF_RESPONSE_ACTIVE_SUBSCRIPTIONS_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseActiveSubscriptionsMsg : public JmfResponseMsg {
  public:
    static const JtAttrName SUBSCRIPTION_ENTRIES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseActiveSubscriptionsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseActiveSubscriptionsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_ACTIVE_SUBSCRIPTIONS_MSG_H
