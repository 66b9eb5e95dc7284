// JmfQuerySupportedMessagesMsg.h - the Query message of type QUERY_SUPPORTED_MESSAGES.
#ifndef FERRIX_JMF_QUERY_SUPPORTED_MESSAGES_MSG_H
#define FERRIX_JMF_QUERY_SUPPORTED_MESSAGES_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQuerySupportedMessagesMsg : public JmfQueryMsg {
  public:
    static const JtAttrName LIST_COMMANDS;
    static const JtAttrName LIST_QUERIES;
    static const JtAttrName LIST_REGISTRATIONS;
    static const JtAttrName LIST_SIGNALS;
    static const JtAttrName PERSISTENT;
    static const JtAttrName CHANNEL_MODE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQuerySupportedMessagesMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQuerySupportedMessagesMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_SUPPORTED_MESSAGES_MSG_H
