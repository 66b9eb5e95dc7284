// Resets paper selections that name media the PPD's catalog lacks.
#ifndef DIALOGEXT_SELECTED_MEDIA_CHECK_H
#define DIALOGEXT_SELECTED_MEDIA_CHECK_H

#include "model/CapsDB.h"
#include "model/PPD.h"
#include "model/dialogext_export.h"

#include <platform/bundle.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DIALOGEXT_API QV27T4W8_CLS_SelectedMediaCheck {
  public:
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
};

#endif // DIALOGEXT_SELECTED_MEDIA_CHECK_H
