// CapExtnObjType - an extension-object capability: a named object of a
// vendor namespace grouping further extension objects and attributes.
//
// It owns only its namespace key and URI (and, as every capability, its name
// and attached children); the extension objects and attributes it lists stay
// with whoever created them. Names are compared exactly; a null name finds
// nothing.
#ifndef FERRIX_CAP_EXTN_OBJ_TYPE_H
#define FERRIX_CAP_EXTN_OBJ_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"

#include <string>
#include <vector>

class FERRIX_API CapExtnObjType : public CapAttribute {
  public:
    // "job-private-extension" in the root namespace ("rootNS", "rootURI").
    CapExtnObjType();
    // A null or empty name, or a null key or URI, throws JtRuntimeException
    // code 1.
    CapExtnObjType(const char *name, const char *key, const char *uri);
    // Takes over the name as CapAttribute does; a null key or URI throws code
    // 1 and the name then stays the caller's.
    CapExtnObjType(LocalizedString *name, const char *key, const char *uri);
    ~CapExtnObjType() override;

    void addChildExtnObj(CapExtnObjType *child);
    CapExtnObjType *getChildExtnObj(const char *name) const;
    // Detaches the first of that name without freeing it.
    bool removeChildExtnObj(const char *name);
    std::vector<CapExtnObjType *> getChildExtnObjList() const;

    void addExtnAttribute(CapAttribute *attribute);
    CapAttribute *getExtnAttribute(const char *name) const;
    // Detaches the first of that name without freeing it.
    bool removeExtnAttribute(const char *name);
    std::vector<CapAttribute *> getExtnAttributeList() const;

    // Borrowed.
    const char *getNamespaceKey() const;
    const char *getNamespaceURI() const;
    // "CapExtnObjType".
    std::string toString() const;

  private:
    std::vector<CapExtnObjType *> childExtnObjs;
    std::vector<CapAttribute *> extnAttributes;
    std::string namespaceKey;
    std::string namespaceURI;
};

#endif // FERRIX_CAP_EXTN_OBJ_TYPE_H
