// An invisible view that keeps its dialog open while its media name is not
// in the PPD's catalog, and the reset of selections naming unknown media.
#ifndef DIALOGEXT_SELECTED_MEDIA_CHECK_H
#define DIALOGEXT_SELECTED_MEDIA_CHECK_H

#include "controls/VHViewIF.h"
#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>
#include <platform/view.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_SelectedMediaCheck : public platform::View, public VHViewIF {
  public:
    QV27T4W8_CLS_SelectedMediaCheck();
    // Hides the view.
    void awakeFromNib() override;
    bool respondsToShouldCloseSuperView() const override { return true; }
    bool shouldCloseSuperView() override;
    // A media name of the shared context's catalog.
    static bool isValidMediaName(const std::string &name);
    static void showWarning();
    std::shared_ptr<platform::Object> inputType() const { return inputType_.lock(); }

    // Media-name item to paper-selection-type item.
    static const std::vector<std::pair<std::string, std::string>> &mediaNameAndInputTypeMap();
    // The catalog's media names: each "QXMedia" entry's "media-id"
    // ("notset" for an entry without one), in catalog order.
    static std::vector<std::string> validMediaNames(const std::shared_ptr<PPD> &ppd);
    // Selection types of "mediacatalog" whose media name the catalog lacks
    // go back to their defaults in one setValues; answers those items and
    // any that refused.
    static PSDItemList validateMediaCatalogSettingsWithCapsDB(QV27T4W8_CLS_CapsDB &capsDB,
                                                              const std::shared_ptr<PPD> &ppdObject,
                                                              const std::shared_ptr<platform::Bundle> &bundle);

  private:
    std::weak_ptr<platform::Object> inputType_;
};

#endif // DIALOGEXT_SELECTED_MEDIA_CHECK_H
