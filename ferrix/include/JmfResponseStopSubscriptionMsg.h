// JmfResponseStopSubscriptionMsg.h - the Response message of type RESPONSE_STOP_SUBSCRIPTION.
#ifndef FERRIX_JMF_RESPONSE_STOP_SUBSCRIPTION_MSG_H
#define FERRIX_JMF_RESPONSE_STOP_SUBSCRIPTION_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseStopSubscriptionMsg : public JmfResponseMsg {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseStopSubscriptionMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseStopSubscriptionMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_STOP_SUBSCRIPTION_MSG_H
