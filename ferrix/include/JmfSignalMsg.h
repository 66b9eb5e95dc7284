// JmfSignalMsg.h - the base of the Signal messages.
#ifndef FERRIX_JMF_SIGNAL_MSG_H
#define FERRIX_JMF_SIGNAL_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfSignalMsg : public JmfMessage {
  public:
    static const JtAttrName REF_ID;
    static const JtAttrName CHANNEL_MODE;
    static const JtAttrName LAST_REPEAT;
    static const JtAttrName NOTIFICATION;

    // Reading mode reads its table rows and every direct Notification child.
    JmfSignalMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalMsg() override;
    bool set(JmfAttribute *attribute) override;
    XMLUtil::DOMElement *toXML() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_MSG_H
