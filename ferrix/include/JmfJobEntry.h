// JmfJobEntry.h - the QueueEntry element.
#ifndef FERRIX_JMF_JOB_ENTRY_H
#define FERRIX_JMF_JOB_ENTRY_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfJobEntry : public JmfObject {
  public:
    static const JtAttrName JOBID;
    static const JtAttrName JOBID_APPLICATION;
    static const JtAttrName JOBNAME;
    static const JtAttrName JOB_PARTID_APPLICATION;
    static const JtAttrName STATUS_DETAILS;
    static const JtAttrName PRIORITY;
    static const JtAttrName STATUS;
    static const JtAttrName AMOUNT;
    static const JtAttrName COPIES_AMOUNT;
    static const JtAttrName TOTAL_COPIES_AMOUNT;
    static const JtAttrName PAGES_AMOUNT;
    static const JtAttrName TOTAL_PAGES_AMOUNT;
    static const JtAttrName PERCENT_COMPLETED;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfJobEntry(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new QueueEntry with the first value of each of source's attributes
    // (the status as its enumeration); null gives an empty one.
    explicit JmfJobEntry(JmfJobEntry *source);
    ~JmfJobEntry() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_JOB_ENTRY_H
