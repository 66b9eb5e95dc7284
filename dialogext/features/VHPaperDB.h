// The paper database (standard papers and their printable areas, plus the
// PPD's ten custom papers) and the calculator that keeps the N-up and
// gang-up cell size in step with paper, margins and gutters.
#ifndef DIALOGEXT_VH_PAPER_DB_H
#define DIALOGEXT_VH_PAPER_DB_H

#include "model/CapsDB.h"
#include "model/dialogext_export.h"

#include <platform/geometry.h>
#include <platform/object.h>
#include <platform/property_list.h>

#include <memory>
#include <optional>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_VHPaperDB {
  public:
    // From the property list at path; an unreadable file gives an empty database.
    static std::shared_ptr<QV27T4W8_CLS_VHPaperDB> initWithURL(const std::string &path);
    // The same from a property list already read.
    explicit QV27T4W8_CLS_VHPaperDB(platform::PropertyList papers);
    const platform::PropertyList &papers() const { return papers_; }
    const platform::PropertyList *dictionaryByName(const std::string &name) const;
    // In millimetres for "mm", inches for "inch", points for "point"; the
    // zero rectangle for a missing paper or unit.
    platform::Rect printableAreaByName(const std::string &name, const std::string &unit) const;
    static std::string currentPaperName();
    platform::Rect currentPrintableAreaWithUnit(const std::string &unit) const;

  private:
    platform::PropertyList papers_;
};

class DIALOGEXT_API QV27T4W8_CLS_VHCellSizeCalculator : public platform::Object {
  public:
    QV27T4W8_CLS_VHCellSizeCalculator();
    void awakeFromNib() override { updateCellSize(); }
    void VH_onPSDItemValueChanged(const PSDItemList &items);
    bool isNeedCalc() const;
    void updateCellSize();
    platform::Rect printableRect() const;
    platform::Rect currentCatalogSize() const;
    std::string currentPaperName() const { return QV27T4W8_CLS_VHPaperDB::currentPaperName(); }
    void getCellsPerLine(long &perLine, long &perRow) const;
    double cellSizeWithMediaSize(double size, const std::string &margin1, const std::string &margin2,
                                 const std::string &gutter, long numCells) const;
    static long extractNumberFromString(const std::string &text);

    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    const std::shared_ptr<QV27T4W8_CLS_VHPaperDB> &paperDB() const { return paperDB_; }

  private:
    // Registers with the database once the object is shared.
    void observe();
    double realValue(const std::string &itemName) const;

    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::shared_ptr<QV27T4W8_CLS_VHPaperDB> paperDB_;
    std::string itemNameCellWidth_, itemNameCellLength_, itemNameMarginTop_, itemNameMarginBottom_,
        itemNameMarginLeft_, itemNameMarginRight_, itemNameGutterHoriz_, itemNameGutterVert_;
    bool observing_ = false;
};

#endif // DIALOGEXT_VH_PAPER_DB_H
