// JmfDevAndJobs.h - the DeviceInfo element.
#ifndef FERRIX_JMF_DEV_AND_JOBS_H
#define FERRIX_JMF_DEV_AND_JOBS_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfDevAndJobs : public JmfObject {
  public:
    static const JtAttrName DEV_ID;
    static const JtAttrName DEV_STATUS;
    static const JtAttrName DEV_STATUS_DETAILS;
    static const JtAttrName JMF_URL;
    static const JtAttrName MANUFACTURER;
    static const JtAttrName MODEL;
    static const JtAttrName JOB_PHASE;
    static const JtAttrName MODULES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfDevAndJobs(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new DeviceInfo with the first value of each of source's attributes
    // and a copy of each of its job phases and modules; null gives an empty one.
    explicit JmfDevAndJobs(JmfDevAndJobs *source);
    ~JmfDevAndJobs() override;
    // Numbers the modules 0, 1, 2, ... in list order, then the generic output.
    XMLUtil::DOMElement *toXML() override;
    // Writes the Device attributes again, the id only into an existing Device.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_DEV_AND_JOBS_H
