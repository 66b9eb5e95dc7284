// Item factories: one shared factory per PSD item type turns an "item"
// element into a settings item, the PPD's default winning over the file's.
#ifndef DIALOGEXT_PSD_ITEM_FACTORY_H
#define DIALOGEXT_PSD_ITEM_FACTORY_H

#include "model/PSDItem.h"
#include "model/PSDKeyConversion.h"
#include "model/dialogext_export.h"

#include <platform/ppd.h>

#include <libxml/tree.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The PPD's default choices for the items the conversion map ties to a
// "QX" option, computed once.
class DIALOGEXT_API QV27T4W8_CLS_PPDDefaultValue {
  public:
    using Map = std::map<std::string, std::string>;
    explicit QV27T4W8_CLS_PPDDefaultValue(platform::PpdHandle ppd);
    static std::shared_ptr<QV27T4W8_CLS_PPDDefaultValue> initWithPpd(platform::PpdHandle ppd);
    platform::PpdHandle ppd() const { return ppd_; }
    const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion() const { return psdPpdConversion_; }
    const Map &defaultValues() const { return defaultValues_; }
    static Map VH_defaultValuesInPPD(platform::PpdHandle ppd,
                                     const std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> &psdPpdConversion);

  private:
    platform::PpdHandle ppd_;
    std::shared_ptr<QV27T4W8_CLS_PSDKeyConversion> psdPpdConversion_;
    Map defaultValues_;
};

class DIALOGEXT_API QV27T4W8_CLS_PSDItemFactory {
  public:
    virtual ~QV27T4W8_CLS_PSDItemFactory();
    QV27T4W8_CLS_PSDItemFactory(const QV27T4W8_CLS_PSDItemFactory &) = delete;
    QV27T4W8_CLS_PSDItemFactory &operator=(const QV27T4W8_CLS_PSDItemFactory &) = delete;

    // The shared factory of a type ("pickone", "range", "string", "table",
    // "none"); none for any other text.
    static QV27T4W8_CLS_PSDItemFactory *psdItemFactoryWithItemType(const std::string &type);
    static xmlNode *findChildFromXmlNode(xmlNode *node, const char *elementName);
    static std::vector<ConstraintPtr> createConstraintList(xmlNode *node);

    // The item of the element: common attributes, the kind, its constraints.
    PSDItemPtr parseXmlNode(xmlNode *node, platform::PpdHandle ppd,
                            const QV27T4W8_CLS_PPDDefaultValue *ppdDefaultValue) const;
    virtual PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                                 bool restorable, bool defaultHidden, std::int32_t priority) const;

    // Attribute readers of the format: absent gives none.
    static std::optional<std::string> attribute(const xmlNode *node, const char *name);
    // Leading white space and sign, digits up to the first other character,
    // 0 without digits, clamped to the type's range.
    static std::int32_t readInt32(const std::optional<std::string> &text);
    static std::int64_t readInt64(const std::optional<std::string> &text);
    // White space, sign and zeros skipped, then "Y", "y", "T", "t" or 1-9.
    static bool readBool(const std::optional<std::string> &text);

  protected:
    QV27T4W8_CLS_PSDItemFactory() = default;
};

class DIALOGEXT_API QV27T4W8_CLS_PickOneItemFactory : public QV27T4W8_CLS_PSDItemFactory {
  public:
    static QV27T4W8_CLS_PickOneItemFactory *sharedInstance();
    static std::vector<ElementPtr> VH_createPickOneElementListFromXmlNode(xmlNode *node);
    PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                         bool restorable, bool defaultHidden, std::int32_t priority) const override;
};

class DIALOGEXT_API QV27T4W8_CLS_RangeItemFactory : public QV27T4W8_CLS_PSDItemFactory {
  public:
    static QV27T4W8_CLS_RangeItemFactory *sharedInstance();
    PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                         bool restorable, bool defaultHidden, std::int32_t priority) const override;
};

class DIALOGEXT_API QV27T4W8_CLS_StringItemFactory : public QV27T4W8_CLS_PSDItemFactory {
  public:
    static QV27T4W8_CLS_StringItemFactory *sharedInstance();
    PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                         bool restorable, bool defaultHidden, std::int32_t priority) const override;
};

class DIALOGEXT_API QV27T4W8_CLS_TableItemFactory : public QV27T4W8_CLS_PSDItemFactory {
  public:
    static QV27T4W8_CLS_TableItemFactory *sharedInstance();
    PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                         bool restorable, bool defaultHidden, std::int32_t priority) const override;
};

class DIALOGEXT_API QV27T4W8_CLS_CommonItemFactory : public QV27T4W8_CLS_PSDItemFactory {
  public:
    static QV27T4W8_CLS_CommonItemFactory *sharedInstance();
    PSDItemPtr createPSDItemFromItemNode(xmlNode *node, const std::string &name, ValuePtr defaultValue,
                                         bool restorable, bool defaultHidden, std::int32_t priority) const override;
};

#endif // DIALOGEXT_PSD_ITEM_FACTORY_H
