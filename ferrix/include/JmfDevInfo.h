// JmfDevInfo.h - the DeviceInfo element.
#ifndef FERRIX_JMF_DEV_INFO_H
#define FERRIX_JMF_DEV_INFO_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfDevInfo : public JmfObject {
  public:
    static const JtAttrName DEV_ID;
    static const JtAttrName DEV_STATUS;
    static const JtAttrName DEV_STATUS_DETAILS;
    static const JtAttrName JMF_URL;
    static const JtAttrName MANUFACTURE;
    static const JtAttrName MODEL_NUMBER;
    static const JtAttrName MODULES;
    static const JtAttrName DEVICE_CAP;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfDevInfo(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new DeviceInfo with the first value of each of source's attributes
    // and a copy of each of its modules; null gives an empty one.
    explicit JmfDevInfo(JmfDevInfo *source);
    ~JmfDevInfo() override;
    // Numbers the modules 0, 1, 2, ... in list order, then the generic output.
    XMLUtil::DOMElement *toXML() override;
    // Embeds DEVICE_CAP under Device and writes the Device attributes again.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_DEV_INFO_H
