// JmfQueueEntryDef.h - the QueueEntryDef element.
#ifndef FERRIX_JMF_QUEUE_ENTRY_DEF_H
#define FERRIX_JMF_QUEUE_ENTRY_DEF_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfQueueEntryDef : public JmfObject {
  public:
    static const JtAttrName JOBID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueueEntryDef(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new QueueEntryDef with source's queue entry id; null gives an empty one.
    explicit JmfQueueEntryDef(JmfQueueEntryDef *source);
    ~JmfQueueEntryDef() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUEUE_ENTRY_DEF_H
