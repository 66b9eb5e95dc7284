// JmfQueryEventsMsg.h - the Query message of type QUERY_EVENTS.
#ifndef FERRIX_JMF_QUERY_EVENTS_MSG_H
#define FERRIX_JMF_QUERY_EVENTS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryEventsMsg : public JmfQueryMsg {
  public:
    static const JtAttrName NOTIFICATION_FILTER;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryEventsMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryEventsMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_EVENTS_MSG_H
