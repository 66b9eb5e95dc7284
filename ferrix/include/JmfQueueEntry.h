// JmfQueueEntry.h - the QueueEntry element.
#ifndef FERRIX_JMF_QUEUE_ENTRY_H
#define FERRIX_JMF_QUEUE_ENTRY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfQueueEntry : public JmfObject {
  public:
    static const JtAttrName JOBID;
    static const JtAttrName JOBID_APPLICATION;
    static const JtAttrName JOBNAME;
    static const JtAttrName JOB_PARTID_APPLICATION;
    static const JtAttrName USER_NAME;
    static const JtAttrName SUBMISSION_TIME;
    static const JtAttrName SUBMITTING_AGENT_NAME;
    static const JtAttrName SUBMITTING_IP;
    static const JtAttrName PREVIEW_URL;
    static const JtAttrName PRIORITY;
    static const JtAttrName STATUS;
    static const JtAttrName SUBMITTING_PROTOCOL;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfQueueEntry(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new QueueEntry with the first value of each of source's attributes; null gives an empty one.
    explicit JmfQueueEntry(JmfQueueEntry *source);
    ~JmfQueueEntry() override;
    // The generic output without velacrest:JobName: the name goes out as
    // DescriptiveName only.
    XMLUtil::DOMElement *toXML() override;
    // Marks the preview as a PNG thumbnail when there is a preview URL.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_QUEUE_ENTRY_H
