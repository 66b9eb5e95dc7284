// JmfModule.h - the Module element.
#ifndef FERRIX_JMF_MODULE_H
#define FERRIX_JMF_MODULE_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfModule : public JmfObject {
  public:
    static const JtAttrName MANUFACTURER;
    static const JtAttrName MODEL_DESCRIPTION;
    static const JtAttrName MODEL_NAME;
    static const JtAttrName MODULE_VERSION;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfModule(XMLUtil::DOMElement *element, bool ownsDocument);
    ~JmfModule() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_MODULE_H
