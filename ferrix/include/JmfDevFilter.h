// JmfDevFilter.h - the Device element.
#ifndef FERRIX_JMF_DEV_FILTER_H
#define FERRIX_JMF_DEV_FILTER_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfDevFilter : public JmfObject {
  public:
    static const JtAttrName DEV_ID;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfDevFilter(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Device with source's first DEV_ID; null gives an empty one.
    explicit JmfDevFilter(JmfDevFilter *source);
    ~JmfDevFilter() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_DEV_FILTER_H
