// JmfUnknownMsg.h - the any message the library does not handle.
#ifndef FERRIX_JMF_UNKNOWN_MSG_H
#define FERRIX_JMF_UNKNOWN_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfUnknownMsg : public JmfMessage {
  public:
    static const JtAttrName TYPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfUnknownMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfUnknownMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_UNKNOWN_MSG_H
