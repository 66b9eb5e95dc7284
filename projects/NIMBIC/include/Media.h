// The writer of one media use of a job ticket: the job's own paper, a
// cover, an insert, tab, slip or separator sheet, an exception page range.
// It creates its libsheaf media object when it is made, fills it from the
// items of the media use named by a prefix (the empty prefix is the job's
// paper) from the dialog's manual settings or from one media-catalog entry,
// and hands it to a parent object. An object that never reaches a parent
// is released with the writer.
#ifndef NIMBIC_MEDIA_H
#define NIMBIC_MEDIA_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <array>
#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class ReferenceItem;

class NIMBIC_API Media {
  public:
    // The texts of one catalog entry in reading order: the entry name, then
    // the entry's keys (see setMediacatalog).
    struct media_catalog_value {
        std::array<std::wstring, 39> texts;
        const std::wstring &operator[](const wchar_t *key) const;
    };

    Media(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
          boost::shared_ptr<ReferenceItem> reference);
    ~Media();
    Media(const Media &) = delete;
    Media &operator=(const Media &) = delete;

    // Writes the media use of prefix; x and y receive the last dimensions
    // written in points (0 when none).
    void setMedia(const std::wstring &prefix, double &x, double &y);
    // Hands the media object to parent under attribute; from then on the
    // parent owns it.
    int setMediaObject(sheaf_int_object_s *&parent, const char *attribute);
    // Non-zero for a non-empty text; an empty one clears ok.
    int checkItemValue(const wchar_t *text, bool &ok);

    // The manual writers.
    void setManualInputTray(std::wstring prefix);
    void setManualMediaType(std::wstring prefix);
    void setPrintSize(std::wstring prefix);
    void setManualMediaWeight(std::wstring prefix);
    // The job's paper, for a media use that says "use_job_setting".
    void setManualMediaInputTrayFromJob();
    void setManualMediaTypeFromJob();
    void setManualMediaSizeFromJob();
    void setManualMediaWeightFromJob();
    void setManualCustomMediaType(std::wstring value);
    // The catalog type of a manual media type; empty when it has none.
    std::wstring convertManual2CustomMediaType(std::wstring value);
    void setMediacatalogTypes(std::wstring catalogType);
    void setPrintSizeAttribute(double width, double height, const char *units, std::wstring prefix);
    void setPrintSizeExtended(std::wstring prefix);
    // suffix: empty or "1" to "10", the custom size's item suffix.
    void setCustomPaperSizeWithAllJobSetting(std::wstring suffix);

    // The catalog source.
    void setMediacatalog(std::wstring prefix);
    void setMediaCatalogAttribute(media_catalog_value record, std::wstring prefix,
                                  std::wstring entryPrefix);
    void setDimension(media_catalog_value record, std::wstring prefix);
    void setColor(std::wstring entryPrefix);
    void setMaximumMediaCatalogAttribute(media_catalog_value record, std::wstring entryPrefix);
    void setCoating(std::wstring entryPrefix, const char *attribute, std::wstring catalogType);
    void setMediacatalogOrientation(media_catalog_value record);
    void setTexture(std::wstring entryPrefix);
    void setHoleType(std::wstring entryPrefix);
    void setMediaSensitiveSetting(std::wstring code, const char *attribute);
    void set2SidedAllowed(std::wstring entryPrefix);
    void setMediacatalogRegistration(const char *attribute, std::wstring text);
    void setMediacatalogColorProfileAll(std::wstring profile, const char *attribute);
    void setMediacatalogColorProfileIndiv(std::wstring allObjects, std::wstring profile,
                                          const char *attribute);
    void setMediacatalogCoated(media_catalog_value record);
    void setStockType(std::wstring prefix);

  private:
    enum Role {
        kPaperSource,
        kInputTray,
        kMediaType,
        kPrintSize,
        kWeight,
        kWeightSetting,
        kCatalogName,
        kCatalogNumber
    };
    static std::wstring itemName(const std::wstring &prefix, Role role);
    std::wstring item(const std::wstring &name, const wchar_t *function);
    // Reads entry N of the catalog; true when its required texts are there.
    bool readCatalogEntry(const std::wstring &prefix, const std::wstring &number,
                          media_catalog_value &record);
    // How the job's own paper was written: 0 manual, 1 from its catalog
    // entry (number set), 2 manual after an unusable catalog entry.
    int jobPaper(std::wstring &number);
    void writeManualType(const wchar_t *value);
    void writeCatalogFallBack(const std::wstring &sizePrefix);
    void writeText(const char *attribute, const std::wstring &text, const wchar_t *function);
    void writeInt(const char *attribute, int value, const wchar_t *function);
    void writeDouble(const char *attribute, double value, const wchar_t *function);
    void keepDimensions(double a, double b, double extraX, const char *units);

    sheaf_int_object_s *m_media;
    bool m_tabStock;
    double m_x;
    double m_y;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    boost::shared_ptr<ReferenceItem> m_referenceItem;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_MEDIA_H
