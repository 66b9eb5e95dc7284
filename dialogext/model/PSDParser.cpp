/*
 * Merges the form files of a directory into one XML tree and turns that tree into settings items.
 * The files are read in a fixed order: the first readable one becomes the base, and each later one
 * only adds what the base's first model lacks, so earlier files win. The parser then strips
 * comments and text from the merged tree and walks it from psd to model to item, leaving each item
 * to the factory of its type. Constraints and their condition expressions are parsed here too,
 * called back from the factories.
 */
#include "model/PSDParser.h"

#include "model/PSDForm.h"
#include "model/TextSplit.h"

#include <libxml/parser.h>

#include <dirent.h>

#include <algorithm>
#include <cstring>

namespace {

const char kPsdExtension[] = ".psd";
const char kEqualOperator[] = "==";
const char kNotEqualOperator[] = "!=";

const xmlChar *x(const char *text) { return reinterpret_cast<const xmlChar *>(text); }

bool isNamed(const xmlNode *node, const char *name) {
    return node && node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

std::optional<std::string> attr(const xmlNode *node, const char *name) {
    return QV27T4W8_CLS_PSDItemFactory::attribute(node, name);
}

// Null for a missing document or a different root. children() accepts that null, so an unreadable
// file simply counts as one without models.
xmlNode *psdRoot(xmlDoc *doc) {
    xmlNode *root = doc ? xmlDocGetRootElement(doc) : nullptr;
    return isNamed(root, PSDFORM_PSD_ELEMENT) ? root : nullptr;
}

// Returns a snapshot of the direct children, which lets a caller unlink or free nodes while it
// walks the list.
std::vector<xmlNode *> children(xmlNode *node, const char *name) {
    std::vector<xmlNode *> out;
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next)
        if (isNamed(child, name)) out.push_back(child);
    return out;
}

// Every element of a name below node, in document order ("//name").
void collect(xmlNode *node, const char *name, std::vector<xmlNode *> *out) {
    for (xmlNode *child = node ? node->children : nullptr; child; child = child->next) {
        if (isNamed(child, name)) out->push_back(child);
        // Descends into matches as well, so an element nested in another of the same name is
        // listed right after its parent.
        collect(child, name, out);
    }
}

// Inner blanks stay: " a b\t" begins at 1 and ends at 3, giving the three characters "a b". Line
// breaks are not trimmed.
std::string trimSpacesAndTabs(const std::string &text) {
    size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return "";
    return text.substr(begin, text.find_last_not_of(" \t") - begin + 1);
}

std::string fileName(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Matches a collected item to the known items by its name.
xmlNode *findKnown(const std::vector<xmlNode *> &known, const std::string &name) {
    for (xmlNode *node : known)
        if (attr(node, PSDFORM_ITEM_ATTR_NAME) == name) return node;
    return nullptr;
}

} // namespace

// Frees the whole tree, so no raw node pointer taken from a document may be used after its owner
// is gone.
void XmlDocFree::operator()(xmlDoc *doc) const { xmlFreeDoc(doc); }

const char QV27T4W8_CLS_PSDXMLMerge::kModelPlaceholder[] = "MODEL_PSD_DUMMY.psd";
const char QV27T4W8_CLS_PSDXMLMerge::kInnerFileName[] = "innerdata.psd";

// The order is the precedence: a file nearer the front wins over the later ones. The placeholder
// marks the slot where the file declaring the requested model is put in.
std::vector<std::string> QV27T4W8_CLS_PSDXMLMerge::VH_psdFileNameList() {
    return {"mac_original.psd",   "missing.psd",         kModelPlaceholder,   kInnerFileName,
            "actiondata.psd",     "vh_special_page.psd", "PluginInnerData.psd", "win_hardcoding.psd"};
}

XmlDocPtr QV27T4W8_CLS_PSDXMLMerge::readFile(const std::string &path) {
    // A per-parse option instead of the process-wide blank-node switch, and
    // no global clean-up afterwards: other users share the library.
    return XmlDocPtr(xmlReadFile(path.c_str(), "UTF-8",
                                 XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

XmlDocPtr QV27T4W8_CLS_PSDXMLMerge::readMemory(const std::string &text) {
    // libxml2 takes the length as an int; longer text is refused rather than passed with a wrong
    // length.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    return XmlDocPtr(xmlReadMemory(text.data(), static_cast<int>(text.size()), "psd", "UTF-8",
                                   XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// A directory that cannot be opened gives an empty list. The suffix test is case-sensitive, and a
// file named just ".psd" is left out because the name must be longer than the suffix.
std::vector<std::string> QV27T4W8_CLS_PSDXMLMerge::VH_findPSDFilePathsInDirectory(const std::string &directory) {
    std::vector<std::string> paths;
    DIR *dir = opendir(directory.c_str());
    if (!dir) return paths;
    const size_t suffix = std::strlen(kPsdExtension);
    while (struct dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name.size() > suffix && name.compare(name.size() - suffix, suffix, kPsdExtension) == 0)
            paths.push_back(directory + "/" + name);
    }
    closedir(dir);
    // Listing order is the file system's; sorted, the model search is stable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Parses the files one by one and stops at the first whose model id equals the name, so with
// several candidates the earliest path wins. The result is a full path, or empty text if no file
// declares the model.
std::string QV27T4W8_CLS_PSDXMLMerge::VH_findModelPSDInPSDFiles(const std::vector<std::string> &paths,
                                                                const std::string &modelName) {
    for (const auto &path : paths) {
        XmlDocPtr doc = readFile(path);
        for (xmlNode *model : children(psdRoot(doc.get()), PSDFORM_MODEL_ELEMENT))
            if (attr(model, PSDFORM_MODEL_ATTR_ID) == modelName) return path;
    }
    return "";
}

XmlDocPtr QV27T4W8_CLS_PSDXMLMerge::createMergedXMLForDirectory(const std::string &directory,
                                                                const std::string &modelName) {
    std::string modelFile = VH_findModelPSDInPSDFiles(VH_findPSDFilePathsInDirectory(directory), modelName);
    XmlDocPtr base;
    auto table = VH_psdFileNameList();
    for (const auto &entry : table) {
        std::string name = entry;
        if (name == kModelPlaceholder) {
            // A model declared in one of the table's own files is merged
            // once, in that file's place, not a second time here.
            if (modelFile.empty() || std::count(table.begin(), table.end(), fileName(modelFile))) continue;
            name = fileName(modelFile);
        }
        // Files of the table are optional: one that is missing or cannot be parsed is skipped, and
        // null is returned only if none could be read.
        XmlDocPtr doc = readFile(directory + "/" + name);
        if (!doc) continue;
        if (!base) base = std::move(doc);
        else VH_mergePSDXml(base.get(), doc.get(), name == kInnerFileName, modelName);
    }
    return base;
}

// A model without an id is kept, as it is not tied to a particular name.
void QV27T4W8_CLS_PSDXMLMerge::VH_removeUnmatchedModelNodesByName(const std::string &modelName, xmlDoc *doc) {
    auto models = children(psdRoot(doc), PSDFORM_MODEL_ELEMENT);
    for (auto it = models.rbegin(); it != models.rend(); ++it) {
        auto id = attr(*it, PSDFORM_MODEL_ATTR_ID);
        if (id && *id != modelName) {
            // xmlFreeNode does not detach the node from its siblings and parent, so unlinking has
            // to come first or the tree would keep pointers to freed memory.
            xmlUnlinkNode(*it);
            xmlFreeNode(*it);
        }
    }
}

// Only fills gaps: if the known item has priority 5 and the later one has priority 9 and hidden
// "yes", the result has priority 5 and hidden "yes".
void QV27T4W8_CLS_PSDXMLMerge::VH_mergeAttributes(xmlNode *known, xmlNode *later) {
    for (xmlAttr *a = later->properties; a; a = a->next) {
        if (xmlHasProp(known, a->name)) continue;
        // Gives an allocated string, or null for an attribute without content, which is then
        // stored as empty text. xmlSetProp makes its own copy, so the string is freed here.
        xmlChar *value = xmlNodeListGetString(later->doc, a->children, 1);
        xmlSetProp(known, a->name, value ? value : x(""));
        xmlFree(value);
    }
}

// A named child is added only if the known item has no child with the same element name and the
// same name attribute. A child without a name cannot be compared and is added each time. The
// search covers children added earlier in this loop, so a named child that occurs twice in the
// later item is added once.
void QV27T4W8_CLS_PSDXMLMerge::VH_mergeChildNodes(xmlNode *known, xmlNode *later) {
    for (xmlNode *child = later->children; child; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        auto name = attr(child, PSDFORM_ITEM_ATTR_NAME);
        bool append = true;
        if (name) {
            for (xmlNode *mine = known->children; mine && append; mine = mine->next)
                if (mine->type == XML_ELEMENT_NODE && xmlStrcmp(mine->name, child->name) == 0 &&
                    attr(mine, PSDFORM_ITEM_ATTR_NAME) == name)
                    append = false;
        }
        // A deep copy made for the target document is needed because the caller frees the later
        // document after the merge.
        if (append) xmlAddChild(known, xmlDocCopyNode(child, known->doc, 1));
    }
}

void QV27T4W8_CLS_PSDXMLMerge::VH_mergeItemNode(xmlNode *known, xmlNode *later) {
    VH_mergeAttributes(known, later);
    VH_mergeChildNodes(known, later);
}

// An item new to the target is copied in and a known one is completed. The inner file is stricter:
// its items without an "inneritem" attribute may only add attributes to known items, never new
// items or children.
void QV27T4W8_CLS_PSDXMLMerge::VH_mergePSDXml(xmlDoc *base, xmlDoc *later, bool isInnerPsd,
                                             const std::string &modelName) {
    auto targets = children(psdRoot(base), PSDFORM_MODEL_ELEMENT);
    if (targets.empty()) return; // a base without a model gives nothing to merge into
    xmlNode *target = targets.front();
    // Must run before the items are collected; otherwise items of other models would be merged,
    // and the collected pointers to them would dangle once those models are freed.
    VH_removeUnmatchedModelNodesByName(modelName, later);
    std::vector<xmlNode *> collected;
    // The cast works because xmlDoc starts with the same common fields as xmlNode, including the
    // list of children.
    collect(reinterpret_cast<xmlNode *>(later), PSDFORM_ITEM_ELEMENT, &collected);
    std::vector<xmlNode *> known = children(target, PSDFORM_ITEM_ELEMENT);
    for (xmlNode *item : collected) {
        auto name = attr(item, PSDFORM_ITEM_ATTR_NAME);
        if (!name || name->empty()) continue; // cannot be matched
        xmlNode *match = findKnown(known, *name);
        // Only the presence of the attribute counts; its value is not looked at.
        bool inner = attr(item, "inneritem").has_value();
        if (!match) {
            if (isInnerPsd && !inner) continue;
            // The copy joins the known items at once, so the same name further on in this file is
            // merged into it instead of being added twice.
            known.push_back(xmlAddChild(target, xmlDocCopyNode(item, base, 1)));
        } else if (isInnerPsd && !inner) {
            VH_mergeAttributes(match, item);
        } else {
            VH_mergeItemNode(match, item);
        }
    }
}

std::shared_ptr<QV27T4W8_CLS_PSDParser> QV27T4W8_CLS_PSDParser::parser() {
    return std::make_shared<QV27T4W8_CLS_PSDParser>();
}

// The merged tree lives only during this call. That is enough, since the factories are given
// copies of the attribute text and pass no nodes on to the items. Without any readable file the
// list is empty.
std::vector<PSDItemPtr> QV27T4W8_CLS_PSDParser::psdItemListForDirectory(const std::string &directory,
                                                                       platform::PpdHandle ppd,
                                                                       const std::string &modelName) {
    XmlDocPtr merged = QV27T4W8_CLS_PSDXMLMerge::createMergedXMLForDirectory(directory, modelName);
    if (!merged) return {};
    return VH_psdItemListWithFilePath(merged.get(), ppd);
}

std::vector<PSDItemPtr> QV27T4W8_CLS_PSDParser::psdItemListForBundle(const platform::Bundle &bundle,
                                                                    platform::PpdHandle ppd,
                                                                    const std::string &modelName) {
    return psdItemListForDirectory(bundle.resourcesPath(), ppd, modelName);
}

std::vector<PSDItemPtr> QV27T4W8_CLS_PSDParser::VH_psdItemListWithFilePath(xmlDoc *doc, platform::PpdHandle ppd) {
    return VH_parseNode(doc, ppd);
}

void QV27T4W8_CLS_PSDParser::VH_removeNodesFromXmlNode(xmlNode *node, xmlElementType type) {
    xmlNode *child = node ? node->children : nullptr;
    while (child) {
        // The next sibling is fetched first, because the child may be freed below.
        xmlNode *next = child->next;
        if (child->type == type) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
        } else {
            // Only kept nodes are searched further; a removed one takes its whole subtree with it.
            VH_removeNodesFromXmlNode(child, type);
        }
        child = next;
    }
}

void QV27T4W8_CLS_PSDParser::VH_removeNodesFromXmlDoc(xmlDoc *doc, xmlElementType type) {
    VH_removeNodesFromXmlNode(reinterpret_cast<xmlNode *>(doc), type);
}

// Changes the given document: comments and text nodes are removed from it at every depth before
// the walk, so the caller must not expect the tree to be intact afterwards.
std::vector<PSDItemPtr> QV27T4W8_CLS_PSDParser::VH_parseNode(xmlDoc *doc, platform::PpdHandle ppd) {
    std::vector<PSDItemPtr> items;
    if (!doc) return items;
    VH_removeNodesFromXmlDoc(doc, XML_COMMENT_NODE);
    VH_removeNodesFromXmlDoc(doc, XML_TEXT_NODE);
    for (xmlNode *node = doc->children; node; node = node->next)
        if (isNamed(node, PSDFORM_PSD_ELEMENT))
            for (auto &item : QV27T4W8_CLS_PSDElement::parseXmlNode(node, ppd)) items.push_back(item);
    return items;
}

// Items of all models under the root go into one list, in document order.
std::vector<PSDItemPtr> QV27T4W8_CLS_PSDElement::parseXmlNode(xmlNode *psd, platform::PpdHandle ppd) {
    std::vector<PSDItemPtr> items;
    for (xmlNode *model : children(psd, PSDFORM_MODEL_ELEMENT))
        for (auto &item : QV27T4W8_CLS_ModelElement::parseXmlNode(model, ppd)) items.push_back(item);
    return items;
}

std::vector<PSDItemPtr> QV27T4W8_CLS_ModelElement::parseXmlNode(xmlNode *model, platform::PpdHandle ppd) {
    std::vector<PSDItemPtr> items;
    // One parser serves the whole model, so the PPD defaults are computed once per model and not
    // for each item.
    QV27T4W8_CLS_ItemElement element(ppd);
    for (xmlNode *node : children(model, PSDFORM_ITEM_ELEMENT))
        if (auto item = element.parseXmlNode(node)) items.push_back(item);
    return items;
}

QV27T4W8_CLS_ItemElement::QV27T4W8_CLS_ItemElement(platform::PpdHandle ppd) : ppd_(ppd), ppdDefaultValue_(ppd) {}

std::shared_ptr<QV27T4W8_CLS_ItemElement> QV27T4W8_CLS_ItemElement::initWithPpd(platform::PpdHandle ppd) {
    return std::make_shared<QV27T4W8_CLS_ItemElement>(ppd);
}

// An item without a type attribute is treated as type "none" and still becomes a common item,
// while an unknown type gives null. The factory borrows the defaults map only for the length of
// the call.
PSDItemPtr QV27T4W8_CLS_ItemElement::parseXmlNode(xmlNode *item) const {
    auto factory = QV27T4W8_CLS_PSDItemFactory::psdItemFactoryWithItemType(
        attr(item, PSDFORM_ITEM_ATTR_TYPE).value_or(PSDFORM_NONE_ELEMENT));
    return factory ? factory->parseXmlNode(item, ppd_, &ppdDefaultValue_) : nullptr;
}

// A missing fixed value is passed on as null, not as empty text. One condition that cannot be
// parsed discards the whole constraint, and createConstraintList then leaves it out.
ConstraintPtr QV27T4W8_CLS_ConstraintElement::parseXmlNode(xmlNode *constraint) {
    auto fixed = attr(constraint, PSDFORM_CONSTRAINT_ATTR_FIXVALUE);
    auto result = QV27T4W8_CLS_Constraint::constraintWithFixedValue(
        fixed ? QV27T4W8_CLS_Value::valueWithString(*fixed) : nullptr, false);
    for (xmlNode *node : children(constraint, PSDFORM_CONDITION_ELEMENT)) {
        auto condition = QV27T4W8_CLS_ConditionElement::parseXmlNode(node);
        // Without its condition the constraint would hold always.
        if (!condition) return nullptr;
        result->addCondition(condition);
    }
    return result;
}

ConditionPtr QV27T4W8_CLS_ConditionElement::parseXmlNode(xmlNode *condition) {
    auto expression = attr(condition, PSDFORM_CONDITION_ATTR_EXPRESSION);
    // A condition element without an expression gives null, which makes the enclosing constraint
    // fail too.
    return expression ? parseExpression(*expression) : nullptr;
}

// "Duplex == on" splits into two parts at "==", which are trimmed to the name "Duplex" and the
// value "on" for an equality condition. An expression that neither operator splits into exactly
// two parts gives null. The loop goes on after a match, so the operator tried last has the final
// say.
ConditionPtr QV27T4W8_CLS_ConditionElement::parseExpression(const std::string &expression) {
    ConditionPtr result;
    for (const char *op : {kEqualOperator, kNotEqualOperator}) {
        auto parts = splitString(expression, op);
        if (parts.size() == 2)
            result = conditionWithItemName(trimSpacesAndTabs(parts[0]),
                                           QV27T4W8_CLS_Value::valueWithString(trimSpacesAndTabs(parts[1])), op);
    }
    return result;
}

// Compares the operator's text, not its pointer; any text other than the two operators gives null.
ConditionPtr QV27T4W8_CLS_ConditionElement::conditionWithItemName(const std::string &name, ValuePtr value,
                                                                  const std::string &op) {
    if (op == kEqualOperator) return QV27T4W8_CLS_Equal::equalWithName(name, std::move(value));
    if (op == kNotEqualOperator) return QV27T4W8_CLS_NotEqual::notEqualWithName(name, std::move(value));
    return nullptr;
}
