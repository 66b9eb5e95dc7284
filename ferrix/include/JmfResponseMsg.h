// JmfResponseMsg.h - the base of the Response messages.
#ifndef FERRIX_JMF_RESPONSE_MSG_H
#define FERRIX_JMF_RESPONSE_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfResponseMsg : public JmfMessage {
  public:
    static const JtAttrName RETURN_CODE;
    static const JtAttrName REF_ID;
    static const JtAttrName SUBSCRIBED;
    static const JtAttrName NOTIFICATION;

    // Reading mode reads its table rows and every direct Notification child.
    JmfResponseMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseMsg() override;
    bool set(JmfAttribute *attribute) override;
    XMLUtil::DOMElement *toXML() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_MSG_H
