// CapJtObjType - a capability that holds objects: compound capabilities
// whose content lies in child capabilities, value-less presence
// capabilities, and for "job-media" the device's media as job-ticket media
// objects in three lists (catalog, loaded, standard).
//
// Ownership of a medium handed to addCatalog, addLoaded or addStandard:
// - capability not named "job-media": false, the medium stays the caller's;
// - medium accepted: true, the capability owns it;
// - medium that breaks the list's rule: false, the medium is freed with
//   libsheaf's destroy and must not be used again.
// The getters first drop and free every medium that no longer meets its
// list's rule.
#ifndef FERRIX_CAP_JT_OBJ_TYPE_H
#define FERRIX_CAP_JT_OBJ_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"

#include <sheaf.h>

#include <string>
#include <vector>

class FERRIX_API CapJtObjType : public CapAttribute {
  public:
    explicit CapJtObjType(std::string name);
    ~CapJtObjType() override;

    // A medium with a media-id.
    virtual bool addCatalog(sheaf_int_object_s *media);
    // A medium without media-id, with a media-input-tray-name.
    virtual bool addLoaded(sheaf_int_object_s *media);
    // A medium without media-id and tray name, with media-units and an x or
    // y dimension in units.
    virtual bool addStandard(sheaf_int_object_s *media);
    // Borrowed handles, owned by the capability.
    virtual std::vector<sheaf_int_object_s *> getCatalogList();
    virtual std::vector<sheaf_int_object_s *> getLoadedList();
    virtual std::vector<sheaf_int_object_s *> getStandardList();

  private:
    std::vector<sheaf_int_object_s *> catalog;
    std::vector<sheaf_int_object_s *> loaded;
    std::vector<sheaf_int_object_s *> standard;
};

#endif // FERRIX_CAP_JT_OBJ_TYPE_H
