// JmfNotificationDef.h - the NotificationDef element.
#ifndef FERRIX_JMF_NOTIFICATION_DEF_H
#define FERRIX_JMF_NOTIFICATION_DEF_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfNotificationDef : public JmfObject {
  public:
    static const JtAttrName SIGNAL_TYPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfNotificationDef(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new NotificationDef with all of source's signal types; null gives
    // an empty one.
    explicit JmfNotificationDef(JmfNotificationDef *source);
    ~JmfNotificationDef() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_NOTIFICATION_DEF_H
