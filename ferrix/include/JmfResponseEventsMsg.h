// JmfResponseEventsMsg.h - the Response message of type RESPONSE_EVENTS.
#ifndef FERRIX_JMF_RESPONSE_EVENTS_MSG_H
#define FERRIX_JMF_RESPONSE_EVENTS_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseEventsMsg : public JmfResponseMsg {
  public:
    static const JtAttrName NOTIFICATION_DEFS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseEventsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseEventsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_EVENTS_MSG_H
