// JmfQueryDevStatusMsg.h - the Query message of type QUERY_DEV_STATUS.
#ifndef FERRIX_JMF_QUERY_DEV_STATUS_MSG_H
#define FERRIX_JMF_QUERY_DEV_STATUS_MSG_H

#include "ferrix_export.h"

#include "JmfQueryMsg.h"

class FERRIX_API JmfQueryDevStatusMsg : public JmfQueryMsg {
  public:
    static const JtAttrName DEV_FILTERS;
    static const JtAttrName DEV_DETAILS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueryDevStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfQueryDevStatusMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUERY_DEV_STATUS_MSG_H
