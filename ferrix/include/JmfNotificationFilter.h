// JmfNotificationFilter.h - the NotificationFilter element.
#ifndef FERRIX_JMF_NOTIFICATION_FILTER_H
#define FERRIX_JMF_NOTIFICATION_FILTER_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfNotificationFilter : public JmfObject {
  public:
    static const JtAttrName NOTIFICATION_CLASSES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfNotificationFilter(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new NotificationFilter with all of source's classes; null gives an
    // empty one.
    explicit JmfNotificationFilter(JmfNotificationFilter *source);
    ~JmfNotificationFilter() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_NOTIFICATION_FILTER_H
