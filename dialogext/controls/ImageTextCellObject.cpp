/*
 * Builds, copies and orders table cells that pair a raw string with a display text.
 */
#include "controls/ImageTextCellObject.h"

// Members initialise in declaration order, so the display-text fallback reads stringValue_ after
// the parameter has been moved into it; reading the parameter at that point would find a
// moved-from string.
QV27T4W8_CLS_ImageTextCellObject::QV27T4W8_CLS_ImageTextCellObject(std::string stringValue,
                                                                   std::optional<std::string> localizedValue,
                                                                   std::shared_ptr<platform::Image> image,
                                                                   bool isDrawLine)
    : stringValue_(std::move(stringValue)), localizedValue_(localizedValue ? *localizedValue : stringValue_),
      image_(std::move(image)), isDrawLine_(isDrawLine) {
    declareClass("QV27T4W8_CLS_ImageTextCellObject");
    addAttribute("stringValue", nullptr, [this] { return platform::Value(stringValue_); });
    addAttribute("localizedValue", nullptr, [this] { return platform::Value(localizedValue_); });
}

std::shared_ptr<QV27T4W8_CLS_ImageTextCellObject>
QV27T4W8_CLS_ImageTextCellObject::cellWithValue(const std::string &stringValue) {
    return std::make_shared<QV27T4W8_CLS_ImageTextCellObject>(stringValue);
}

std::shared_ptr<QV27T4W8_CLS_ImageTextCellObject> QV27T4W8_CLS_ImageTextCellObject::copy() const {
    // Passing the display text explicitly keeps an empty one empty: the optional then holds a
    // value, so the constructor's fallback to the raw string does not apply.
    return std::make_shared<QV27T4W8_CLS_ImageTextCellObject>(stringValue_, localizedValue_, image_, isDrawLine_);
}

// The order is that of characters, not of numbers: "10" against "9" gives -1.
int QV27T4W8_CLS_ImageTextCellObject::compare(const QV27T4W8_CLS_ImageTextCellObject &other) const {
    return stringValue_.compare(other.stringValue_) < 0 ? -1 : stringValue_ == other.stringValue_ ? 0 : 1;
}
