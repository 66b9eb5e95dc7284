// JmfQueryDevCapMsg.h - the Query message of type QUERY_DEV_CAP.
#ifndef FERRIX_JMF_QUERY_DEV_CAP_MSG_H
#define FERRIX_JMF_QUERY_DEV_CAP_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryDevCapMsg : public JmfQueryMsg {
  public:
    static const JtAttrName DEV_ID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryDevCapMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryDevCapMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_DEV_CAP_MSG_H
