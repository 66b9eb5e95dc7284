// The tab-stock preview: the three text lines of a tab, a quarter turn
// rotated, in the tab's font, colour, direction and position.
#ifndef DIALOGEXT_VH_TAB_PREVIEW_VIEW_H
#define DIALOGEXT_VH_TAB_PREVIEW_VIEW_H

#include "controls/PreviewColors.h"
#include "model/CapsDB.h"

#include <platform/view.h>

#include <array>
#include <map>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_VHTabPreviewView : public platform::View {
  public:
    // The nine items the preview follows.
    static const std::array<const char *, 9> &tabStockItems();

    // Takes the shared database and reads the font table.
    QV27T4W8_CLS_VHTabPreviewView();
    // Loads, then registers for batches.
    void awakeFromNib() override;
    // Reloads and redraws on a batch that holds a tab-stock item.
    void didChangeItemValue(const PSDItemList &items);
    // Loading from the nine items of the database.
    void loadCapsDB();
    void setCapsDB(std::shared_ptr<QV27T4W8_CLS_CapsDB> db) { capsDB_ = std::move(db); }
    void setFonts(std::map<std::string, std::string> fonts) { fonts_ = std::move(fonts); }
    // The font table's entry for the item's value ("" outside the table).
    std::string fontNameWithFontNameItem(const std::string &itemName) const;

    // Loading steps 1 to 6 from the items' value strings and the font table
    // (font item value to font name). A font outside the table or missing
    // on the system draws in the system font.
    void loadValues(const std::map<std::string, std::string> &values,
                    const std::map<std::string, std::string> &fonts);

    // The rectangles of line n (0 to 2) of width W in the box, in the box's
    // upward coordinates.
    platform::Rect verticalLineBoundsWithBounds(platform::Rect box, double lineWidth, int lineNumber) const;
    platform::Rect horizontalLineBoundsWithBounds(platform::Rect box, double lineWidth, int lineNumber,
                                                  double descent) const;

    const std::array<std::string, 3> &lines() const { return lines_; }
    const QV27T4W8_CLS_TextAttributes &attributes() const { return attributes_; }
    double lineHeight() const { return lineHeight_; }
    int verticalAlignment() const { return verticalAlignment_; }
    int horizontalAlignment() const { return horizontalAlignment_; }
    bool verticalForms() const { return verticalForms_; }
    bool reverse() const { return reverse_; }

    void draw(platform::Canvas &canvas) const override;

  private:
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::map<std::string, std::string> fonts_;
    std::array<std::string, 3> lines_;
    QV27T4W8_CLS_TextAttributes attributes_;
    double lineHeight_ = 0;
    int verticalAlignment_ = 0;
    int horizontalAlignment_ = 0;
    bool verticalForms_ = false;
    bool reverse_ = false;
};

#endif // DIALOGEXT_VH_TAB_PREVIEW_VIEW_H
