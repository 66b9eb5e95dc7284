// The media catalog of the PPD as table rows, the cells of those rows, the
// table controller that shows them and writes the selected row into
// settings items.
#ifndef DIALOGEXT_MC_MODEL_H
#define DIALOGEXT_MC_MODEL_H

#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/TableItem.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/notifications.h>
#include <platform/object.h>
#include <platform/property_list.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A forward declaration is enough because the controller below refers to the table view only
// through a weak_ptr; its implementation includes the full header.
class QV27T4W8_CLS_VHTableView;

// Catalog text to dialog value.
using MCValueTable = std::map<std::string, std::string>;
// A catalog attribute's text; none when the entry lacks the attribute.
using MCText = std::optional<std::string>;

// Nothing here needs an instance, as the members are all static. The VH_dict functions return
// const references, so callers share the tables and cannot alter them through these. The cell
// builders for single attributes take MCText rather than a plain string, which lets an absent
// attribute reach them as none instead of as empty text.
class DIALOGEXT_API QV27T4W8_CLS_MCTableCellFactory {
  public:
    static const MCValueTable &VH_dictTray();
    static const MCValueTable &VH_dictOrientation();
    static const MCValueTable &VH_dictColor();
    static const MCValueTable &VH_dictType();
    static const MCValueTable &VH_dictYesNo();
    static const MCValueTable &VH_dictCanDuplex();
    static const MCValueTable &VH_dictCoating();
    static const MCValueTable &VH_dictTexture();
    static const MCValueTable &VH_dictHoleType();
    static const MCValueTable &VH_dictMmInch();

    static QV27T4W8_CLS_TableItemCell cellForNoLocalizedString(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForWeightString(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForPointString(const MCText &text, bool metric);
    static QV27T4W8_CLS_TableItemCell cellForTrayString(const MCText &text, const platform::Bundle *bundle);
    // Works on two finished cells, so the width and length cells of a row have to be built before
    // this one.
    static QV27T4W8_CLS_TableItemCell cellForDimensionWithWidthCell(const QV27T4W8_CLS_TableItemCell &width,
                                                                   const QV27T4W8_CLS_TableItemCell &length,
                                                                   bool metric);
    static QV27T4W8_CLS_TableItemCell cellForOrientationValue(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForColorString(const MCText &text);
    // One cell is made from two attributes, and either of them may be none independently of the
    // other.
    static QV27T4W8_CLS_TableItemCell cellForTypeString(const MCText &type, const MCText &frontCoat);
    static QV27T4W8_CLS_TableItemCell cellForYesNoString(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForCanDuplexString(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForCoatingString(const MCText &text);
    // A missing texture or hole count reads as the empty text ("notset").
    static QV27T4W8_CLS_TableItemCell cellForTextureString(const MCText &text);
    static QV27T4W8_CLS_TableItemCell cellForHoleTypeString(const MCText &text, const platform::Bundle *bundle);
    static QV27T4W8_CLS_TableItemCell cellForMmInchString(const MCText &text);
    static bool isMetricValue(const MCText &units);

    static std::string VH_localizedValueForPointWithDoubleValue(double points, bool metric);
    static std::string VH_localizedValueForDimensionWithWidth(double width, double length, bool metric);
    static std::string VH_mmInchValueStrForPoint(double points, bool metric);
    static double VH_mmForPoint(double points);
    static double VH_inchForPoint(double points);
};

// The model keeps no pointer to the PPD, so its rows do not follow a later change of PPD; that
// takes a new model. The table controller therefore builds a fresh one on each load.
class DIALOGEXT_API QV27T4W8_CLS_MCModel {
  public:
    QV27T4W8_CLS_MCModel(const std::shared_ptr<PPD> &ppd, std::shared_ptr<platform::Bundle> bundle);
    static std::shared_ptr<QV27T4W8_CLS_MCModel> modelWithPPDObject(const std::shared_ptr<PPD> &ppd,
                                                                   std::shared_ptr<platform::Bundle> bundle);
    static std::shared_ptr<QV27T4W8_CLS_MCModel> modelWithPPD(platform::PpdHandle ppd,
                                                             std::shared_ptr<platform::Bundle> bundle);
    // One row per catalog entry, in the PPD's order.
    static std::vector<TableRow> VH_loadMediaCatalogListFromPPD(const std::shared_ptr<PPD> &ppd,
                                                                const platform::Bundle *bundle);
    // The rows of catalog entries given directly.
    static std::vector<TableRow> rowsForEntries(const platform::PropertyList &entries, const std::shared_ptr<PPD> &ppd,
                                                const platform::Bundle *bundle);
    static TableRow rowForEntry(const platform::PropertyList &entry, const std::shared_ptr<PPD> &ppd,
                                const platform::Bundle *bundle);

    // The reference points into the model and is valid only as long as the model lives.
    const std::vector<TableRow> &mediacatalogList() const { return rows_; }
    const std::shared_ptr<platform::Bundle> &bundle() const { return bundle_; }
    // Swaps the pointer alone. Rows built earlier keep the texts they were given and are not
    // rebuilt from the new bundle.
    void setBundle(std::shared_ptr<platform::Bundle> bundle) { bundle_ = std::move(bundle); }
    std::vector<std::string> validMediaNames() const;
    bool isValidMediaName(const std::string &name) const;
    // The identity test spares comparing a model with itself. Otherwise only the rows count, in
    // their order: two models with different bundles are equal when their rows match.
    bool isEqual(const QV27T4W8_CLS_MCModel &other) const { return this == &other || rows_ == other.rows_; }

  private:
    std::vector<TableRow> rows_;
    std::shared_ptr<platform::Bundle> bundle_;
};

// Fills the catalog table item, selects the current medium's row and writes
// the selected row into the mapped settings items.
class DIALOGEXT_API QV27T4W8_CLS_MCTableController : public platform::Object {
  public:
    QV27T4W8_CLS_MCTableController();
    ~QV27T4W8_CLS_MCTableController() override;
    void awakeFromNib() override;
    // Has to run before VH_initTableSelectedRow and VH_onSelectionDidChange can have an effect,
    // since both read the mapping and return early while it is empty.
    void VH_loadConfig();
    void VH_loadMCData();
    void VH_initTableSelectedRow();
    void VH_onSelectionDidChange(const platform::Notification &notification);
    void VH_onUpdatedPSDItem(const PSDItemList &items);

    const std::string &plistName() const { return plistName_; }
    // Catalog column to settings item.
    const std::map<std::string, std::string> &mediaAttrToPSDMapping() const { return mapping_; }

  private:
    // Name of the property list that VH_loadConfig reads. When it is empty the mapping stays
    // empty: the table still gets its rows, but the selection is neither set from the settings
    // items nor written to them.
    std::string plistName_;
    // Weak, so the controller does not keep the table alive; methods lock it on each use and have
    // to handle null.
    std::weak_ptr<QV27T4W8_CLS_VHTableView> view_;
    std::weak_ptr<platform::Object> awakeFirst_;
    // The key pmc_name has a second role: its settings item holds the name of the current medium,
    // by which the row to select is found.
    std::map<std::string, std::string> mapping_;
    // Set by the first awakeFromNib, so that a repeated call does not add the observers a second
    // time.
    bool isAwaked_ = false;
};

// Saturating: a text that is no number reads as 0.
DIALOGEXT_API std::int64_t mcIntegerOfText(const std::string &text);

#endif // DIALOGEXT_MC_MODEL_H
