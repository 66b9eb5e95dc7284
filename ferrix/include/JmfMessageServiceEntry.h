// JmfMessageServiceEntry.h - the MessageService element.
#ifndef FERRIX_JMF_MESSAGE_SERVICE_ENTRY_H
#define FERRIX_JMF_MESSAGE_SERVICE_ENTRY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfMessageServiceEntry : public JmfObject {
  public:
    static const JtAttrName CHANNEL_MODE;
    static const JtAttrName COMMAND;
    static const JtAttrName PERSISTENT;
    static const JtAttrName QUERY;
    static const JtAttrName SIGNAL;
    static const JtAttrName REGISTRATION;
    static const JtAttrName ACKNOWLEDGE;
    static const JtAttrName MESSAGE_TYPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfMessageServiceEntry(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfMessageServiceEntry() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_MESSAGE_SERVICE_ENTRY_H
