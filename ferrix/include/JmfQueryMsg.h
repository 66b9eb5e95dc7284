// JmfQueryMsg.h - the base of the Query messages.
#ifndef FERRIX_JMF_QUERY_MSG_H
#define FERRIX_JMF_QUERY_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfQueryMsg : public JmfMessage {
  public:
    static const JtAttrName SUBSCRIPTION;

    // Reading mode reads its table rows and its first Subscription child.
    JmfQueryMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_MSG_H
