// JmfStopSubscriptionMsg.h - the Command message of type STOP_SUBSCRIPTION.
#ifndef FERRIX_JMF_STOP_SUBSCRIPTION_MSG_H
#define FERRIX_JMF_STOP_SUBSCRIPTION_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfStopSubscriptionMsg : public JmfQueryMsg {
  public:
    static const JtAttrName CHANNEL_ID;
    static const JtAttrName SUBSCRIBED_DEV_ID;
    static const JtAttrName SUBSCRIBED_JOBID;
    static const JtAttrName URL;
    static const JtAttrName MESSAGE_TYPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfStopSubscriptionMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfStopSubscriptionMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_STOP_SUBSCRIPTION_MSG_H
