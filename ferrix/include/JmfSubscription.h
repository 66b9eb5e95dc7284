// JmfSubscription.h - the Subscription element.
#ifndef FERRIX_JMF_SUBSCRIPTION_H
#define FERRIX_JMF_SUBSCRIPTION_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfSubscription : public JmfObject {
  public:
    static const JtAttrName RETRY_POLICY;
    static const JtAttrName REPEAT_TIME;
    static const JtAttrName URL;
    static const JtAttrName CHANNEL_MODES;
    static const JtAttrName MIN_DELAY_TIME;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSubscription(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Subscription with the first value of each of source's
    // attributes; null gives an empty one.
    explicit JmfSubscription(JmfSubscription *source);
    ~JmfSubscription() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SUBSCRIPTION_H
