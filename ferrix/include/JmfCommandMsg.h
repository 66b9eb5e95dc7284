// JmfCommandMsg.h - the base of the Command messages.
#ifndef FERRIX_JMF_COMMAND_MSG_H
#define FERRIX_JMF_COMMAND_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfCommandMsg : public JmfMessage {
  public:
    static const JtAttrName ACKNOWLEDGE_URL;
    static const JtAttrName ACKNOWLEDGE_TYPE;

    // Reading mode reads its table rows.
    JmfCommandMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfCommandMsg() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_COMMAND_MSG_H
