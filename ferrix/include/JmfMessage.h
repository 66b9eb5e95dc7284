// JmfMessage.h - a JMF message: a JMF object with its message type and id.
#ifndef FERRIX_JMF_MESSAGE_H
#define FERRIX_JMF_MESSAGE_H

#include "ferrix_export.h"

#include "EMsgType.h"
#include "JmfObject.h"

class FERRIX_API JmfMessage : public JmfObject {
  public:
    static const JtAttrName ID;

    // Reading mode (ownsDocument false) reads the rows of JmfMessage.
    JmfMessage(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfMessage() override;

    // getMessageType - the type constant, compared by pointer; null for the
    // unknown-message classes.
    const EMsgType *getMessageType() const;

  protected:
    const EMsgType *messageType = nullptr;
};

#endif // FERRIX_JMF_MESSAGE_H
