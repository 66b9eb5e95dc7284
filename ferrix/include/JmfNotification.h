// JmfNotification.h - the Notification element.
#ifndef FERRIX_JMF_NOTIFICATION_H
#define FERRIX_JMF_NOTIFICATION_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfNotification : public JmfObject {
  public:
    static const JtAttrName CLASS;
    static const JtAttrName DESCRIPTIONS;
    static const JtAttrName ERROR_ID;
    static const JtAttrName JOBID;
    static const JtAttrName JOBID_APPLICATION;
    static const JtAttrName JOB_PARTID_APPLICATION;
    static const JtAttrName TIMESTAMP;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfNotification(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Notification with source's first values and copies of all its
    // comments; null gives an empty one.
    explicit JmfNotification(JmfNotification *source);
    ~JmfNotification() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_NOTIFICATION_H
