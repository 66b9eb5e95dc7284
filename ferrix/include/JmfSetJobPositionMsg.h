// JmfSetJobPositionMsg.h - the Command message of type SET_JOB_POSITION.
#ifndef FERRIX_JMF_SET_JOB_POSITION_MSG_H
#define FERRIX_JMF_SET_JOB_POSITION_MSG_H

#include "ferrix_export.h"

#include "JmfMessage.h"

class FERRIX_API JmfSetJobPositionMsg : public JmfMessage {
  public:
    static const JtAttrName JOBID;
    static const JtAttrName NEXT_JOBID;
    static const JtAttrName PREVIOUS_JOBID;
    static const JtAttrName POSITION;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSetJobPositionMsg(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfSetJobPositionMsg() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SET_JOB_POSITION_MSG_H
