// The queue's PPD as the dialog reads it: plain keywords, page sizes in
// milli-points and the installable options.
#ifndef DIALOGEXT_PPD_H
#define DIALOGEXT_PPD_H

#include "model/dialogext_export.h"

#include <platform/ppd.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QV27T4W8_CLS_PreDefinedSize;

// A wrapper of an open PPD handle, which belongs to the print dialog host.
class DIALOGEXT_API PPD {
  public:
    explicit PPD(platform::PpdHandle ppdFile = nullptr) : ppdFile_(ppdFile) {}
    static std::shared_ptr<PPD> ppdWithPPDStruct(platform::PpdHandle ppdFile);

    platform::PpdHandle ppdFile() const { return ppdFile_; }
    void setPpdFile(platform::PpdHandle ppdFile) { ppdFile_ = ppdFile; }

    // The first attribute with that main keyword, whatever its option part.
    std::optional<std::string> ppdValueForKey(const std::string &key) const;
    // One size per "PageSize" choice that has a size record, in choice order.
    std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> paperSizes() const;
    // The option keywords of the group "InstallableOptions", in group order.
    std::vector<std::string> installableOptions() const;

  private:
    platform::PpdHandle ppdFile_;
};

// The option keywords of the first top-level group named
// "InstallableOptions" regardless of letter case; none without one.
DIALOGEXT_API std::optional<std::vector<std::string>> installableOptionsGroup(platform::PpdHandle ppdFile);

// A named paper size in milli-points (thousandths of a point).
class DIALOGEXT_API QV27T4W8_CLS_PreDefinedSize {
  public:
    QV27T4W8_CLS_PreDefinedSize(std::string name, std::string localizedName, std::int64_t width,
                                std::int64_t height);
    static std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> initWithName(std::string name, std::string localizedName,
                                                                     std::int64_t width, std::int64_t height);

    const std::string &name() const { return name_; }
    const std::string &localizedName() const { return localizedName_; }
    std::int64_t width() const { return width_; }
    std::int64_t height() const { return height_; }
    std::string description() const;

    static std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> allSizeWithPPD(const std::shared_ptr<PPD> &ppd);
    static std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> sizeWithName(const std::string &name,
                                                                     const std::shared_ptr<PPD> &ppd);
    // The sizes only the media catalog offers, named by the bundle's
    // "pmc_papersize_" texts.
    static std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> paperSizesForCatalogOnly();
    // The first PPD size, then catalog-only size, within the tolerance in
    // both dimensions; none when nothing matches.
    static std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> sizeWithWidth(std::int64_t width, std::int64_t height,
                                                                      const std::shared_ptr<PPD> &ppd);
    // The same search over candidates made once, for a caller that asks
    // for many sizes of one PPD.
    static std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>>
    catalogSizeCandidates(const std::shared_ptr<PPD> &ppd);
    static std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>
    sizeWithWidth(std::int64_t width, std::int64_t height,
                  const std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> &candidates);
    static std::int64_t acceptableRangeMilliPoint() { return 1000; }

  private:
    std::string name_;
    std::string localizedName_;
    std::int64_t width_;
    std::int64_t height_;
};

#endif // DIALOGEXT_PPD_H
