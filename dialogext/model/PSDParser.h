// PSD setting-description files: the merge of a directory's files into
// one document for one model, and the walk that turns it into items.
#ifndef DIALOGEXT_PSD_PARSER_H
#define DIALOGEXT_PSD_PARSER_H

#include "model/PSDItem.h"
#include "model/PSDItemFactory.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/ppd.h>

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <vector>

struct DIALOGEXT_API XmlDocFree {
    void operator()(xmlDoc *doc) const;
};
using XmlDocPtr = std::unique_ptr<xmlDoc, XmlDocFree>;

class DIALOGEXT_API QV27T4W8_CLS_PSDXMLMerge {
  public:
    // The eight files in merge order, the model's own as "MODEL_PSD_DUMMY.psd".
    static std::vector<std::string> VH_psdFileNameList();
    static const char kModelPlaceholder[];
    static const char kInnerFileName[];

    // The merged document, or none when no file of the list can be read.
    static XmlDocPtr createMergedXMLForDirectory(const std::string &directory, const std::string &modelName);
    // Every "*.psd" entry of the directory, as full paths, sorted.
    static std::vector<std::string> VH_findPSDFilePathsInDirectory(const std::string &directory);
    // The first file whose "/psd/model" has id modelName; empty when none.
    static std::string VH_findModelPSDInPSDFiles(const std::vector<std::string> &paths, const std::string &modelName);
    static void VH_mergePSDXml(xmlDoc *base, xmlDoc *later, bool isInnerPsd, const std::string &modelName);
    static void VH_removeUnmatchedModelNodesByName(const std::string &modelName, xmlDoc *doc);
    static void VH_mergeItemNode(xmlNode *known, xmlNode *later);
    static void VH_mergeAttributes(xmlNode *known, xmlNode *later);
    static void VH_mergeChildNodes(xmlNode *known, xmlNode *later);
    // Forced UTF-8, blank nodes dropped, no network, no entity loading.
    static XmlDocPtr readFile(const std::string &path);
    static XmlDocPtr readMemory(const std::string &text);
};

class DIALOGEXT_API QV27T4W8_CLS_PSDParser {
  public:
    static std::shared_ptr<QV27T4W8_CLS_PSDParser> parser();
    std::vector<PSDItemPtr> psdItemListForDirectory(const std::string &directory, platform::PpdHandle ppd,
                                                    const std::string &modelName);
    std::vector<PSDItemPtr> psdItemListForBundle(const platform::Bundle &bundle, platform::PpdHandle ppd,
                                                 const std::string &modelName);
    std::vector<PSDItemPtr> VH_psdItemListWithFilePath(xmlDoc *doc, platform::PpdHandle ppd);
    std::vector<PSDItemPtr> VH_parseNode(xmlDoc *doc, platform::PpdHandle ppd);
    static void VH_removeNodesFromXmlDoc(xmlDoc *doc, xmlElementType type);
    static void VH_removeNodesFromXmlNode(xmlNode *node, xmlElementType type);
};

class DIALOGEXT_API QV27T4W8_CLS_PSDElement {
  public:
    static std::vector<PSDItemPtr> parseXmlNode(xmlNode *psd, platform::PpdHandle ppd);
};

class DIALOGEXT_API QV27T4W8_CLS_ModelElement {
  public:
    static std::vector<PSDItemPtr> parseXmlNode(xmlNode *model, platform::PpdHandle ppd);
};

class DIALOGEXT_API QV27T4W8_CLS_ItemElement {
  public:
    explicit QV27T4W8_CLS_ItemElement(platform::PpdHandle ppd);
    static std::shared_ptr<QV27T4W8_CLS_ItemElement> initWithPpd(platform::PpdHandle ppd);
    // None for a type without a factory.
    PSDItemPtr parseXmlNode(xmlNode *item) const;
    platform::PpdHandle ppd() const { return ppd_; }
    const QV27T4W8_CLS_PPDDefaultValue &ppdDefaultValue() const { return ppdDefaultValue_; }

  private:
    platform::PpdHandle ppd_;
    QV27T4W8_CLS_PPDDefaultValue ppdDefaultValue_;
};

class DIALOGEXT_API QV27T4W8_CLS_ConstraintElement {
  public:
    // A constraint whose condition elements all read; none when one of
    // them yields no condition (it would otherwise hold without it).
    static ConstraintPtr parseXmlNode(xmlNode *constraint);
};

class DIALOGEXT_API QV27T4W8_CLS_ConditionElement {
  public:
    static ConditionPtr parseXmlNode(xmlNode *condition);
    static ConditionPtr parseExpression(const std::string &expression);
    static ConditionPtr conditionWithItemName(const std::string &name, ValuePtr value, const std::string &op);
};

#endif // DIALOGEXT_PSD_PARSER_H
