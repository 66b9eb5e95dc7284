// JmfPauseDevMsg.h - the Command message of type PAUSE_DEV.
#ifndef FERRIX_JMF_PAUSE_DEV_MSG_H
#define FERRIX_JMF_PAUSE_DEV_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfPauseDevMsg : public JmfMessage {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfPauseDevMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfPauseDevMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_PAUSE_DEV_MSG_H
