// The objects a table's cells show: a raw string, its display text, an
// optional icon and an optional rule line; and the same as a tree node.
#ifndef DIALOGEXT_IMAGE_TEXT_CELL_OBJECT_H
#define DIALOGEXT_IMAGE_TEXT_CELL_OBJECT_H

#include "model/dialogext_export.h"

#include <platform/controls.h>

#include <memory>
#include <optional>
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
