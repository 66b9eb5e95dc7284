/*
 * Feeds the stamp preview from the settings database. View attributes first store which item
 * supplies each setting; awakeFromNib then registers for changes and runs the first update. Every
 * update rereads all items into a StampValues, converts position and font size to preview scale
 * and pushes the result to the view. Without a view or a database an update does nothing.
 */
#include "controls/VHTextViewController.h"

#include "controls/DocumentSize.h"
#include "controls/PreviewColors.h"
#include "controls/PreviewItems.h"
#include "model/Metadata.h"

#include <cmath>

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;

const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHTextViewController>("QV27T4W8_CLS_VHTextViewController"), true);

} // namespace

const std::vector<std::string> &QV27T4W8_CLS_VHTextViewController::itemNameAttributes() {
    // stampValues builds the position names from "posX" or "posY", a unit suffix and "ItemName",
    // so the spelling here has to match that pattern.
    static const std::vector<std::string> names{
        "stringItemName",   "fontNameItemName", "fontColorItemName", "fontSizeItemName",  "angleItemName",
        "transparencyItemName", "unitItemName", "posXmmItemName",    "posYmmItemName",    "posXinchItemName",
        "posYinchItemName", "posXpointItemName", "posYpointItemName",
    };
    return names;
}

QV27T4W8_CLS_VHTextViewController::QV27T4W8_CLS_VHTextViewController()
    : capsDB_(previewCapsDB()), fonts_(previewFontTable()) {
    declareClass("QV27T4W8_CLS_VHTextViewController");
    // Each lambda keeps its own copy of the attribute name, as the loop's reference is gone by the
    // time the attribute is set.
    for (const std::string &attribute : itemNameAttributes())
        addAttribute(
            attribute, [this, attribute](const platform::Value &v) { names_[attribute] = v.toString(); },
            [this, attribute] { return platform::Value(itemName(attribute)); });
    // Held weakly: the controller does not keep the view alive, and updates stop once it is gone.
    addAttribute(
        "view", [this](const platform::Value &v) { view_ = v.as<QV27T4W8_CLS_VHTextView>(); },
        [this] { return platform::Value(view()); });
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    // Read once, at construction; it stays null without a callback until setPpdFile supplies one.
    if (context->callback()) ppd_ = context->callback()->ppdFile();
}

std::string QV27T4W8_CLS_VHTextViewController::itemName(const std::string &attribute) const {
    const auto found = names_.find(attribute);
    return found == names_.end() ? std::string() : found->second;
}

void QV27T4W8_CLS_VHTextViewController::awakeFromNib() {
    // Registers with the database held at this moment. setCapsDB only swaps the pointer, so it has
    // to come before this call for changes to be observed.
    if (capsDB_) capsDB_->addItemObserver(self<QV27T4W8_CLS_VHTextViewController>(),
                                          &QV27T4W8_CLS_VHTextViewController::PSDItemChanged);
    updateView();
}

// The batch is not searched for relevant items; any change causes a full reread.
void QV27T4W8_CLS_VHTextViewController::PSDItemChanged(const PSDItemList &) { updateView(); }

StampValues QV27T4W8_CLS_VHTextViewController::stampValues() const {
    StampValues v;
    if (!capsDB_) return v;
    const QV27T4W8_CLS_CapsDB &db = *capsDB_;
    v.text = previewItemString(db, itemName("stringItemName"));
    v.angle = previewItemNumber(db, itemName("angleItemName"));
    v.unit = previewItemString(db, itemName("unitItemName"));
    // Each unit has its own pair of position items. With "mm" the name comes from
    // "posXmmItemName"; any other unknown unit falls to points, the same fallback inches() uses.
    const char *suffix = v.unit == "inch" ? "inch" : v.unit == "mm" ? "mm" : "point";
    const std::string x = itemName(std::string("posX") + suffix + "ItemName");
    const std::string y = itemName(std::string("posY") + suffix + "ItemName");
    v.posX = previewItemNumber(db, x), v.exponentX = previewItemExponent(db, x);
    v.posY = previewItemNumber(db, y), v.exponentY = previewItemExponent(db, y);
    v.fontName = previewFontName(db, itemName("fontNameItemName"), fonts_);
    v.fontSize = previewItemNumber(db, itemName("fontSizeItemName"));
    v.colorName = previewItemString(db, itemName("fontColorItemName"));
    // The cast drops the fraction, so 33.9 counts as 33.
    v.transparency = static_cast<long>(previewItemNumber(db, itemName("transparencyItemName")));
    QV27T4W8_CLS_DocumentSize size(capsDB_, ppd_);
    size.loadRegisteredPapers(QV27T4W8_CLS_Metadata::sharedInstance()->ppdObject());
    v.paper = size.documentPaper();
    // Without "documentsize" the paper has no size: no scale, no text.
    if (!v.paper) v.paper = platform::Size{};
    v.orientation = previewItemString(db, "orientation");
    return v;
}

void QV27T4W8_CLS_VHTextViewController::updateView() {
    auto v = view();
    if (!v || !capsDB_) return;
    updateView(*v, stampValues());
}

double QV27T4W8_CLS_VHTextViewController::inches(const std::string &unit, double number, int exponent) {
    // The exponent counts decimal places: 254 with exponent 1 is 25.4, which in "mm" gives 1 inch.
    const double value = number / std::pow(10.0, exponent);
    if (unit == "inch") return value;
    if (unit == "mm") return value / kMillimetresPerInch;
    return value / kPointsPerInch;
}

platform::Color QV27T4W8_CLS_VHTextViewController::stampColor(const std::string &colorName, long transparency) {
    platform::Color color = VH_CGColor(colorFromColorName(colorName));
    // Transparency 25 gives alpha 0.75. The result is not clamped here, so the value is expected
    // to lie within 0 to 100.
    color.alpha = 1.0f - static_cast<float>(transparency) / 100.0f;
    return color;
}

void QV27T4W8_CLS_VHTextViewController::updateView(QV27T4W8_CLS_VHTextView &view, const StampValues &values) {
    view.setString(values.text);
    view.setAngle(values.angle);
    const double X = inches(values.unit, values.posX, values.exponentX);
    const double Y = inches(values.unit, values.posY, values.exponentY);
    // S is how much larger the real paper is than its preview, so lengths in points are divided by
    // it.
    const double S = values.paper ? QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(*values.paper) : 0;
    view.setPaper(values.paper, values.orientation);
    // Without a scale nothing is divided by it: the stamp is not drawn.
    const bool scaled = S > 0 && std::isfinite(S);
    view.setDrawsText(scaled);
    // With X at 1 inch and S at 2, the text's centre lies 36 preview points right of the view's
    // centre.
    view.setX(scaled ? X * kPointsPerInch / S : 0);
    view.setY(scaled ? Y * kPointsPerInch / S : 0);
    QV27T4W8_CLS_TextAttributes font;
    // The font size is divided by the same S as the position, keeping text and sheet in
    // proportion.
    font.VH_setFontWithFontName(values.fontName.value_or(std::string()), scaled ? values.fontSize / S : 0);
    view.setFont(*font.font);
    view.setTextColor(stampColor(values.colorName, values.transparency));
    view.setNeedsDisplay();
}
