// The interface of controls bound to one settings item, and the helpers
// every bound control shares: the shared context's database and bundle,
// the string-table lookup and the display text of an item's value.
#ifndef DIALOGEXT_VHVIEWIF_H
#define DIALOGEXT_VHVIEWIF_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/object.h>

#include <memory>
#include <string>
#include <vector>

class DIALOGEXT_API VHViewIF {
  public:
    struct Attribute {
        std::string key;
        platform::Object::Setter set;
        platform::Object::Getter get;
    };

    virtual ~VHViewIF();
    virtual std::string itemName() const { return itemName_; }
    virtual void setItemName(const std::string &name) { itemName_ = name; }
    const std::string &plistName() const { return plistName_; }
    void setPlistName(const std::string &name) { plistName_ = name; }
    // Whether the control has a close check of its own.
    virtual bool respondsToShouldCloseSuperView() const { return false; }
    // Commits pending input; NO refuses the close.
    virtual bool shouldCloseSuperView() { return true; }
    // Commits input still being edited; the answer is not used.
    virtual bool shouldPrint() { return true; }

  protected:
    // The view attributes "itemName" and "plistName".
    std::vector<Attribute> boundAttributes();

    std::string itemName_;
    std::string plistName_;
};

// The shared context's database and bundle (either may be none).
DIALOGEXT_API std::shared_ptr<QV27T4W8_CLS_CapsDB> sharedCapsDB();
DIALOGEXT_API BundlePtr sharedBundle();
// The bundle's text for key; the key itself when it has none.
DIALOGEXT_API std::string lookupText(const std::string &key, const BundlePtr &bundle);
DIALOGEXT_API std::string lookupText(const std::string &key);
// The display text of an item's current value: the item's own rule, or
// the lookup of the value string when that gives the string back.
DIALOGEXT_API std::string displayTextOfValue(const PSDItemPtr &item);
// A copy of the named pick-one item; none for another kind or no item.
DIALOGEXT_API std::shared_ptr<QV27T4W8_CLS_PickOneItem> pickOneItemNamed(const std::shared_ptr<QV27T4W8_CLS_CapsDB> &db,
                                                                         const std::string &name);

// Text cut before the first of the marks (unchanged without any).
DIALOGEXT_API std::string cutBeforeFirst(const std::string &text, const std::vector<std::string> &marks);
// Text without any of the marks at either end.
DIALOGEXT_API std::string trimMarks(const std::string &text, const std::vector<std::string> &marks);
// Every occurrence of pattern replaced, the replacement taken literally.
DIALOGEXT_API std::string replaceAll(std::string text, const std::string &pattern, const std::string &replacement);
// The colons ":" and "：" trimmed at both ends.
DIALOGEXT_API std::string trimColons(const std::string &text);

// Reads a flag or number view attribute.
inline bool flagOf(const platform::Value &v) { return v.toBool(); }

#endif // DIALOGEXT_VHVIEWIF_H
