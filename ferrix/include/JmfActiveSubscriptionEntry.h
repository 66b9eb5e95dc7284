// JmfActiveSubscriptionEntry.h - the SubscriptionInfo element.
#ifndef FERRIX_JMF_ACTIVE_SUBSCRIPTION_ENTRY_H
#define FERRIX_JMF_ACTIVE_SUBSCRIPTION_ENTRY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfActiveSubscriptionEntry : public JmfObject {
  public:
    static const JtAttrName CHANNEL_ID;
    static const JtAttrName SENDER_ID;
    static const JtAttrName MESSAGE_TYPE;
    static const JtAttrName JOBID;
    static const JtAttrName SUBSCRIPTION;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfActiveSubscriptionEntry(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new SubscriptionInfo with the first value of each of source's
    // attributes, the subscription copied; null gives an empty one.
    explicit JmfActiveSubscriptionEntry(JmfActiveSubscriptionEntry *source);
    ~JmfActiveSubscriptionEntry() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACTIVE_SUBSCRIPTION_ENTRY_H
