// JmfSignalActiveSubscriptionsMsg.h - the Signal message of type SIGNAL_ACTIVE_SUBSCRIPTIONS.
#ifndef FERRIX_JMF_SIGNAL_ACTIVE_SUBSCRIPTIONS_MSG_H
#define FERRIX_JMF_SIGNAL_ACTIVE_SUBSCRIPTIONS_MSG_H

#include "ferrix_export.h"

#include "JmfSignalMsg.h"

class FERRIX_API JmfSignalActiveSubscriptionsMsg : public JmfSignalMsg {
  public:
    static const JtAttrName CHANNEL_ID;
    static const JtAttrName SUBSCRIBED_DEV_ID;
    static const JtAttrName SUBSCRIBED_JOBID;
    static const JtAttrName URL;
    static const JtAttrName SUBSCRIPTION_ENTRIES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSignalActiveSubscriptionsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalActiveSubscriptionsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_ACTIVE_SUBSCRIPTIONS_MSG_H
