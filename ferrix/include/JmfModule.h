// JmfModule.h - the Module element.
#ifndef FERRIX_JMF_MODULE_H
#define FERRIX_JMF_MODULE_H

#include "ferrix_export.h"

#include "JmfObject.h"

#include <cstdint>

class FERRIX_API JmfModule : public JmfObject {
  public:
    static const JtAttrName MANUFACTURER;
    static const JtAttrName MODEL_DESCRIPTION;
    static const JtAttrName MODEL_NAME;
    static const JtAttrName MODULE_VERSION;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfModule(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Module with the first value of each of source's attributes and
    // its index; null gives an empty one.
    explicit JmfModule(JmfModule *source);
    ~JmfModule() override;
    // ModuleType "RIP" and ModuleIndex.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

    int getModuleIndex() const { return moduleIndex; }
    void setModuleIndex(int index) { moduleIndex = index; }

  private:
    void populateAttribute();

    int32_t moduleIndex = 0;
};

#endif // FERRIX_JMF_MODULE_H
