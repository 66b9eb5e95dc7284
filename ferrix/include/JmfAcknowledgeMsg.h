// JmfAcknowledgeMsg.h - the base of the Acknowledge messages.
#ifndef FERRIX_JMF_ACKNOWLEDGE_MSG_H
#define FERRIX_JMF_ACKNOWLEDGE_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfAcknowledgeMsg : public JmfMessage {
  public:
    static const JtAttrName RETURN_CODE;
    static const JtAttrName REF_ID;
    static const JtAttrName ACKNOWLEDGE_TYPE;
    static const JtAttrName NOTIFICATION;

    // Reading mode reads its table rows and every direct Notification child.
    JmfAcknowledgeMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfAcknowledgeMsg() override;
    bool set(JmfAttribute *attribute) override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_ACKNOWLEDGE_MSG_H
