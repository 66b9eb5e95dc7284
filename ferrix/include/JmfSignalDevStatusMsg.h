// JmfSignalDevStatusMsg.h - the Signal message of type SIGNAL_DEV_STATUS.
#ifndef FERRIX_JMF_SIGNAL_DEV_STATUS_MSG_H
#define FERRIX_JMF_SIGNAL_DEV_STATUS_MSG_H

#include "ferrix_export.h"

#include "JmfSignalMsg.h"

class FERRIX_API JmfSignalDevStatusMsg : public JmfSignalMsg {
  public:
    static const JtAttrName DEV_FILTERS;
    static const JtAttrName DEV_DETAILS;
    static const JtAttrName DEV_INFOS;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSignalDevStatusMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSignalDevStatusMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SIGNAL_DEV_STATUS_MSG_H
