// JmfResponseSupportedMessagesMsg.h - the Response message of type RESPONSE_SUPPORTED_MESSAGES.
#ifndef FERRIX_JMF_RESPONSE_SUPPORTED_MESSAGES_MSG_H
#define FERRIX_JMF_RESPONSE_SUPPORTED_MESSAGES_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseSupportedMessagesMsg : public JmfResponseMsg {
  public:
    static const JtAttrName MESSAGE_ENTRIES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseSupportedMessagesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseSupportedMessagesMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_SUPPORTED_MESSAGES_MSG_H
