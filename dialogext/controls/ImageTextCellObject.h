// The objects a table's cells show: a raw string, its display text, an
// optional icon and an optional rule line; and the same as a tree node.
#ifndef DIALOGEXT_IMAGE_TEXT_CELL_OBJECT_H
#define DIALOGEXT_IMAGE_TEXT_CELL_OBJECT_H

#include "model/dialogext_export.h"

#include <platform/controls.h>

#include <memory>
#include <optional>
#include <vector>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_ImageTextCellObject : public platform::Object {
  public:
    // The display text is the raw string when none is given.
    QV27T4W8_CLS_ImageTextCellObject(std::string stringValue = "", std::optional<std::string> localizedValue = {},
                                     std::shared_ptr<platform::Image> image = nullptr, bool isDrawLine = false);
    static std::shared_ptr<QV27T4W8_CLS_ImageTextCellObject> cellWithValue(const std::string &stringValue);
    // Both strings copied, the image shared.
    std::shared_ptr<QV27T4W8_CLS_ImageTextCellObject> copy() const;
    // Orders by raw string.
    int compare(const QV27T4W8_CLS_ImageTextCellObject &other) const;
    const std::string &stringValue() const { return stringValue_; }
    const std::string &localizedValue() const { return localizedValue_; }
    const std::shared_ptr<platform::Image> &image() const { return image_; }
    bool isDrawLine() const { return isDrawLine_; }
    std::string description() const override { return localizedValue_; }

  private:
    std::string stringValue_;
    std::string localizedValue_;
    std::shared_ptr<platform::Image> image_;
    bool isDrawLine_;
};

#endif // DIALOGEXT_IMAGE_TEXT_CELL_OBJECT_H

#ifndef DIALOGEXT_IMAGE_TEXT_TREE_OBJECT
#define DIALOGEXT_IMAGE_TEXT_TREE_OBJECT
// A cell object as a node of a tree: the parent is held weakly.
class DIALOGEXT_API QV27T4W8_CLS_ImageTextTreeObject : public QV27T4W8_CLS_ImageTextCellObject {
  public:
    using QV27T4W8_CLS_ImageTextCellObject::QV27T4W8_CLS_ImageTextCellObject;
    using Node = std::shared_ptr<QV27T4W8_CLS_ImageTextTreeObject>;
    std::size_t numberOfChildren() const { return children_.size(); }
    bool isLeaf() const { return children_.empty(); }
    void addChild(const Node &child) { children_.push_back(child); }
    Node parent() const { return parent_.lock(); }
    void setParent(const Node &parent) { parent_ = parent; }
    const std::vector<Node> &children() const { return children_; }
    void setChildren(std::vector<Node> children) { children_ = std::move(children); }

  private:
    std::weak_ptr<QV27T4W8_CLS_ImageTextTreeObject> parent_;
    std::vector<Node> children_;
};
#endif
