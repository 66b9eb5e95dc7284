// CapAttribute - the base of every device capability: a value kind, a
// localised name and, for composite capabilities, owned child capabilities.
//
// A capability owns its name and every child still attached; deleting it
// deletes the name, then the children, last child first. A child returned by
// one of the remove operations belongs to the caller. Names are compared
// exactly and case-sensitively.
#ifndef FERRIX_CAP_ATTRIBUTE_H
#define FERRIX_CAP_ATTRIBUTE_H

#include "ferrix_export.h"

#include "EAttrType.h"
#include "LocalizedString.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapAttribute {
  public:
    // One row of the built-in capability table.
    class FERRIX_API CapInfo {
      public:
        std::string getCapName() const;
        void setCapName(std::string value);
        // The resolved value type: the row's JtType, or the one its Type gives.
        std::string getCapType() const;
        void setCapType(std::string value);
        std::string getXPath() const;
        void setXPath(std::string value);
        std::string getParent() const;
        void setParent(std::string value);
        std::string getRequired() const;
        void setRequired(std::string value);

      private:
        std::string capName;
        std::string capType;
        std::string xPath;
        std::string parent;
        std::string required;
    };

    // The built-in capability table by name; the first row of a name wins.
    // Every lookup gives the empty text for a name not in the table.
    class FERRIX_API CapConfig {
      public:
        // Parses the built-in table; throws JtRuntimeException code 1 when it
        // does not parse.
        CapConfig();
        ~CapConfig();
        std::string getCapType(std::string name) const;
        std::string getXPath(std::string name) const;
        std::string getParent(std::string name) const;
        std::string getRequired(std::string name) const;

      private:
        const CapInfo *find(const std::string &name) const;
        std::map<std::string, CapInfo> rows;
    };

    // The library's one table, built when the library is loaded.
    static CapConfig capConfig;

    // Takes over the name; a null type or name throws JtRuntimeException
    // code 1 and the name stays the caller's.
    CapAttribute(EAttrType *type, LocalizedString *name);
    // An empty name throws JtRuntimeException code 1.
    CapAttribute(EAttrType *type, std::string name);
    CapAttribute(const CapAttribute &) = delete;
    CapAttribute &operator=(const CapAttribute &) = delete;

    virtual EAttrType *getType() const;
    virtual Loc *getLoc(std::string lang) const;
    virtual void addLoc(std::string lang, std::string helpText, std::string value);
    virtual std::string getName() const;
    // Borrowed; owned by the capability.
    virtual LocalizedString *getAttributeLoc() const;
    virtual ~CapAttribute();

    // The add operations take over the children; null entries are skipped.
    void addChildCapability(CapAttribute *child);
    void addChildCapabilities(CapAttribute **children, int count);
    void addChildCapabilities(std::vector<CapAttribute *> children);

    int getChildCapabilitiesCount() const;
    // Borrowed; null outside 0 to count - 1.
    CapAttribute *getChildCapability(int index) const;
    // Index of the first child of that name, or -1.
    int findCapability(std::string name) const;
    CapAttribute *getChildCapability(std::string name) const;
    std::vector<int> findCapabilities(std::string name) const;
    std::vector<CapAttribute *> getChildCapabilities(std::string name) const;

    // Detached children belong to the caller.
    CapAttribute *removeChildCapability(int index);
    CapAttribute *removeChildCapability(std::string name);
    // The detached children, the highest index first.
    std::vector<CapAttribute *> removeChildCapabilities(std::string name);
    // Every child in child order.
    std::vector<CapAttribute *> removeAllChildCapabilities();

  private:
    EAttrType *type;
    std::unique_ptr<LocalizedString> name;
    std::vector<std::unique_ptr<CapAttribute>> children;
};

#endif // FERRIX_CAP_ATTRIBUTE_H
