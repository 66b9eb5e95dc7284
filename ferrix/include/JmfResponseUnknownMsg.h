// JmfResponseUnknownMsg.h - the any message the library does not handle.
#ifndef FERRIX_JMF_RESPONSE_UNKNOWN_MSG_H
#define FERRIX_JMF_RESPONSE_UNKNOWN_MSG_H

#include "ferrix_export.h"

#include "JmfResponseMsg.h"

class FERRIX_API JmfResponseUnknownMsg : public JmfResponseMsg {
  public:
    static const JtAttrName TYPE;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfResponseUnknownMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfResponseUnknownMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_RESPONSE_UNKNOWN_MSG_H
