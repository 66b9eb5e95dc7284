/*
 * Reads attributes, page sizes and installable options from an open PPD and finds the named size
 * that fits given dimensions. Points become whole milli-points when the sizes are read, and the
 * table and the comparisons use that unit as well. A search by dimensions walks one candidate
 * list, the PPD's sizes followed by a fixed table, and takes the first that is close enough.
 * Nothing is cached, so a caller with many searches should build the candidates once and pass them
 * in.
 */
#include "model/PPD.h"

#include "model/Metadata.h"

#include <cstdlib>

namespace {

const char kPageSizeOption[] = "PageSize";
const char kInstallableOptionsGroup[] = "InstallableOptions";
const char kCatalogSizeKeyPrefix[] = "pmc_papersize_";
const float kMilliPointsPerPoint = 1000.0f;

struct CatalogSize {
    const char *name;
    std::int64_t width;
    std::int64_t height;
};

// Milli-points: 576000 by 756000 is 576 by 756 points, which is 8 by 10.5 inches.
const CatalogSize kCatalogOnlySizes[] = {
    {"glt", 576000, 756000},        {"lineslider2", 595000, 964000}, {"bd", 516000, 595000},
    {"lineslider1", 482000, 595000}, {"doublepostcard", 420000, 566000},
};

// True when a and b differ by at most the tolerance, limits included: 595300 and 595000 differ by
// 300 and pass with 1000. The smaller is always taken from the larger in unsigned arithmetic,
// which holds even the distance between the two extreme 64-bit values. The tolerance must not be
// negative, as the cast would turn it into a huge one.
bool within(std::int64_t a, std::int64_t b, std::int64_t tolerance) {
    // Differences of sizes in milli-points stay far from the 64-bit limits
    // only for sane input; compare without overflowing for any.
    return a >= b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b) <= static_cast<std::uint64_t>(tolerance)
                  : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a) <= static_cast<std::uint64_t>(tolerance);
}

} // namespace

std::shared_ptr<PPD> PPD::ppdWithPPDStruct(platform::PpdHandle ppdFile) { return std::make_shared<PPD>(ppdFile); }

std::optional<std::string> PPD::ppdValueForKey(const std::string &key) const {
    return platform::ppdAttributeValue(ppdFile_, key);
}

std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> PPD::paperSizes() const {
    std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> sizes;
    auto option = platform::ppdFindOption(ppdFile_, kPageSizeOption);
    // A PPD without the option yields an empty list, not an error.
    if (!option) return sizes;
    for (const auto &choice : option->choices) {
        auto record = platform::ppdPageSize(ppdFile_, choice.keyword);
        // Skipped choices leave no gap, so an index into the result need not be the index of the
        // choice.
        if (!record) continue;
        // Single precision, as the PPD records hold it, truncated toward zero.
        float width = record->width * kMilliPointsPerPoint;
        float height = record->length * kMilliPointsPerPoint;
        // The keyword becomes the name that sizeWithName looks up, the text only the shown name. A
        // width of 595 points arrives as 595000; the cast drops less than one milli-point, far
        // below the matching tolerance of 1000.
        sizes.push_back(QV27T4W8_CLS_PreDefinedSize::initWithName(
            choice.keyword, choice.text, static_cast<std::int64_t>(width), static_cast<std::int64_t>(height)));
    }
    return sizes;
}

std::vector<std::string> PPD::installableOptions() const {
    // A missing group and an empty group look the same here; installableOptionsGroup keeps them
    // apart.
    return installableOptionsGroup(ppdFile_).value_or(std::vector<std::string>());
}

std::optional<std::vector<std::string>> installableOptionsGroup(platform::PpdHandle ppdFile) {
    return platform::ppdGroupOptions(ppdFile, kInstallableOptionsGroup);
}

QV27T4W8_CLS_PreDefinedSize::QV27T4W8_CLS_PreDefinedSize(std::string name, std::string localizedName,
                                                         std::int64_t width, std::int64_t height)
    : name_(std::move(name)), localizedName_(std::move(localizedName)), width_(width), height_(height) {}

std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> QV27T4W8_CLS_PreDefinedSize::initWithName(std::string name,
                                                                                     std::string localizedName,
                                                                                     std::int64_t width,
                                                                                     std::int64_t height) {
    return std::make_shared<QV27T4W8_CLS_PreDefinedSize>(std::move(name), std::move(localizedName), width, height);
}

std::string QV27T4W8_CLS_PreDefinedSize::description() const {
    return "QV27T4W8_CLS_PreDefinedSize {name=" + name_ + ", localizedName=" + localizedName_ +
           ", width(milli-point)=" + std::to_string(width_) + ", height(milli-point)=" + std::to_string(height_) +
           "}";
}

std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>>
QV27T4W8_CLS_PreDefinedSize::allSizeWithPPD(const std::shared_ptr<PPD> &ppd) {
    // A null pointer counts as a PPD without sizes, so the searches built on this need no check of
    // their own.
    return ppd ? ppd->paperSizes() : std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>>();
}

std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> QV27T4W8_CLS_PreDefinedSize::sizeWithName(
    const std::string &name, const std::shared_ptr<PPD> &ppd) {
    // The match is exact and case-sensitive, and covers the PPD's sizes only: "glt" is found here
    // only if the PPD itself has a choice of that keyword.
    for (auto &size : allSizeWithPPD(ppd))
        if (size->name() == name) return size;
    return nullptr;
}

std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> QV27T4W8_CLS_PreDefinedSize::paperSizesForCatalogOnly() {
    std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> sizes;
    // The text key is the prefix plus the table name, so "bd" asks for "pmc_papersize_bd". A new
    // table row needs a text under such a key.
    for (const auto &entry : kCatalogOnlySizes)
        sizes.push_back(initWithName(entry.name,
                                     QV27T4W8_CLS_Metadata::localizedString(std::string(kCatalogSizeKeyPrefix) +
                                                                            entry.name),
                                     entry.width, entry.height));
    return sizes;
}

std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>>
QV27T4W8_CLS_PreDefinedSize::catalogSizeCandidates(const std::shared_ptr<PPD> &ppd) {
    auto candidates = allSizeWithPPD(ppd);
    // Appended behind the PPD's sizes because the search stops at its first match: a PPD size then
    // wins over a table size of nearly the same dimensions.
    for (auto &size : paperSizesForCatalogOnly()) candidates.push_back(size);
    return candidates;
}

std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>
QV27T4W8_CLS_PreDefinedSize::sizeWithWidth(std::int64_t width, std::int64_t height,
                                           const std::shared_ptr<PPD> &ppd) {
    return sizeWithWidth(width, height, catalogSizeCandidates(ppd));
}

std::shared_ptr<QV27T4W8_CLS_PreDefinedSize> QV27T4W8_CLS_PreDefinedSize::sizeWithWidth(
    std::int64_t width, std::int64_t height,
    const std::vector<std::shared_ptr<QV27T4W8_CLS_PreDefinedSize>> &candidates) {
    // The first match wins, not the nearest: a candidate 900 off in width beats an exact one later
    // in the list. Both dimensions must fit as given, without turning the sheet: 516500 by 595000
    // matches "bd" (516000 by 595000), while 595000 by 516500 does not.
    for (auto &size : candidates)
        if (within(size->width(), width, acceptableRangeMilliPoint()) &&
            within(size->height(), height, acceptableRangeMilliPoint()))
            return size;
    return nullptr;
}
