// Drives the stamp preview from the stamp's settings: text, angle,
// position in the chosen unit, font, size, colour and transparency.
#ifndef DIALOGEXT_VH_TEXT_VIEW_CONTROLLER_H
#define DIALOGEXT_VH_TEXT_VIEW_CONTROLLER_H

#include "controls/VHTextView.h"
#include "model/CapsDB.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

// The item values one update reads, as their numbers and strings.
struct DIALOGEXT_API StampValues {
    std::string text;
    double angle = 0;
    // "inch", "mm" or anything else (points), and the position in that
    // unit's items: their numbers and exponents.
    std::string unit;
    double posX = 0, posY = 0;
    int exponentX = 0, exponentY = 0;
    // The font table's entry for the font item; none outside the table.
    std::optional<std::string> fontName;
    double fontSize = 0;
    std::string colorName;
    long transparency = 0;
    // The paper of "documentsize" (none without the item) and "orientation".
    std::optional<platform::Size> paper;
    std::string orientation;
};

class DIALOGEXT_API QV27T4W8_CLS_VHTextViewController : public platform::Object {
  public:
    // The view attributes naming the items read.
    static const std::vector<std::string> &itemNameAttributes();

    // Takes the shared database and reads the font table.
    QV27T4W8_CLS_VHTextViewController();
    // Registers for every batch, then updates the view.
    void awakeFromNib() override;
    void PSDItemChanged(const PSDItemList &items);
    // Reads the items named by the attributes and updates the view.
    void updateView();
    // The values of the named items, as one update reads them.
    StampValues stampValues() const;

    std::shared_ptr<QV27T4W8_CLS_VHTextView> view() const { return view_.lock(); }
    void setView(const std::shared_ptr<QV27T4W8_CLS_VHTextView> &view) { view_ = view; }
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    void setCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> db) { capsDB_ = std::move(db); }
    void setFonts(std::map<std::string, std::string> fonts) { fonts_ = std::move(fonts); }
    void setPpdFile(platform::PpdHandle ppd) { ppd_ = ppd; }

    // The position in inches: the number scaled by its exponent, then from
    // millimetres or points.
    static double inches(const std::string &unit, double number, int exponent);
    // The colour the name gives, with the opacity 1 - T/100 (single
    // precision).
    static platform::Color stampColor(const std::string &colorName, long transparency);
    // Update steps 1 to 7 on the view. A paper of no size gives no scale:
    // the sheet then takes A4's aspect and no text is drawn.
    static void updateView(QV27T4W8_CLS_VHTextView &view, const StampValues &values);

  private:
    std::string itemName(const std::string &attribute) const;
    std::weak_ptr<QV27T4W8_CLS_VHTextView> view_;
    std::map<std::string, std::string> names_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::map<std::string, std::string> fonts_;
    platform::PpdHandle ppd_ = nullptr;
};

#endif // DIALOGEXT_VH_TEXT_VIEW_CONTROLLER_H
