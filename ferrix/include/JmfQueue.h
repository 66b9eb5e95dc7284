// JmfQueue.h - the Queue element.
#ifndef FERRIX_JMF_QUEUE_H
#define FERRIX_JMF_QUEUE_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfQueue : public JmfObject {
  public:
    static const JtAttrName DEV_ID;
    static const JtAttrName STATUS;
    static const JtAttrName JOB_ENTRIES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueue(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Queue with source's device id and status and a copy of each of
    // its job entries, in order; null gives an empty one.
    explicit JmfQueue(JmfQueue *source);
    ~JmfQueue() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUEUE_H
