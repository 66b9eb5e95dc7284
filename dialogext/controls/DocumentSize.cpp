/*
 * Works out the paper's size in points and from it the preview's character scale and the sheet's
 * centred rectangle. The static functions do the arithmetic from their arguments alone; the member
 * functions of the same purpose gather the inputs and pass them on. The custom paper's items are
 * read from the database at each call, whereas the registered papers are a copy taken when they
 * are loaded or set. A size of 0 x 0 stands for an unknown paper, and the later steps accept it.
 */
#include "controls/DocumentSize.h"

#include "controls/PreviewItems.h"
#include "model/Metadata.h"
#include "model/PPDStores.h"

#include <platform/machine_text.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <sstream>

namespace {

const char kCustomPaper[] = "custompapersize";
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
constexpr double kScaleArea = 483890;
constexpr double kScaleFactor = 5.421562393505914;

// 210 mm gives 210 / 25.4 * 72, about 595.28 points.
double points(double millimetres) { return millimetres / kMillimetresPerInch * kPointsPerInch; }

// A registered size is stored as text in millimetres ("210.0").
double millimetres(const std::string &text) {
    // The classic locale makes the period the decimal mark whatever the global locale is, so
    // "210.0" reads as 210. Text that does not start with a number, or is not finite, counts as 0.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    double v = 0;
    if (!(in >> v) || !std::isfinite(v)) return 0;
    return v;
}

// N of "custompapersizeN" when N is a number from 1 to the limit, else 0.
int registered_number(const std::string &suffix) {
    // Two characters are enough for the highest number, 10, and keep atoi far from overflow. "7"
    // gives 7; "0", "11" and "1a" give 0.
    if (suffix.empty() || suffix.size() > 2) return 0;
    for (char c : suffix)
        if (c < '0' || c > '9') return 0;
    const int n = std::atoi(suffix.c_str());
    return n >= 1 && n <= QV27T4W8_CLS_DocumentSize::kRegisteredPapers ? n : 0;
}

} // namespace

platform::Size QV27T4W8_CLS_DocumentSize::ppdSizeWithDocumentSize(const std::string &paperName,
                                                                  const DocumentSizeSources &sources) {
    // The bare name must be tested before the prefix, which it also matches; there its empty
    // suffix would give 0 x 0. The items hold tenths of a millimetre, so 2100 becomes 210 mm.
    if (paperName == kCustomPaper)
        return platform::Size{points(sources.customWidth / 10), points(sources.customLength / 10)};
    if (paperName.compare(0, sizeof kCustomPaper - 1, kCustomPaper) == 0) {
        const int n = registered_number(paperName.substr(sizeof kCustomPaper - 1));
        // For n = 0 this wraps to a huge index, which is never used because n is tested first.
        // Both columns are checked since their lengths can differ.
        const std::size_t i = static_cast<std::size_t>(n - 1);
        if (n == 0 || i >= sources.registeredWidths.size() || i >= sources.registeredLengths.size())
            return platform::Size{};
        return platform::Size{points(millimetres(sources.registeredWidths[i])),
                              points(millimetres(sources.registeredLengths[i]))};
    }
    // Other names are looked up in the PPD, which can be null when there is no host callback.
    if (sources.ppd == nullptr) return platform::Size{};
    auto size = platform::ppdPageSize(sources.ppd, paperName);
    if (!size) return platform::Size{};
    return platform::Size{size->width, size->length};
}

double QV27T4W8_CLS_DocumentSize::previewCharacterScaleForPaper(platform::Size paper) {
    const double area = paper.width * paper.height;
    // Written as a negation so that an area that is not a number also gives 0.
    if (!(area > 0)) return 0;
    // Truncated toward zero to 32 bits; larger areas stay at the limit.
    const double truncated = area >= double(INT32_MAX) ? double(INT32_MAX) : double(static_cast<int32_t>(area));
    // A 595 x 842 paper has an area of 500990, which gives a scale of about 5.52.
    return std::sqrt(truncated / kScaleArea) * kScaleFactor;
}

platform::Rect QV27T4W8_CLS_DocumentSize::calcScalingPreviewRect(platform::Rect frame,
                                                                 std::optional<platform::Size> paper,
                                                                 const std::string &orientation) {
    double c = kDefaultAspect;
    if (paper && paper->width > 0 && paper->height > 0) c = paper->height / paper->width;
    const double w = frame.width(), h = frame.height();
    // The aspects are height over width. A frame of no width gets 0 here instead of a division by
    // zero.
    const double r = w != 0 ? h / w : 0;
    // The sheet is sized from the frame's shorter side.
    const double f = r < 1 ? h : w;
    if (c == r) return frame;
    // b / a equals the paper's aspect c. For A4 in a 100 x 100 frame, a is about 64.4 and b about
    // 91.0, so a portrait sheet starts about 17.8 from the left and 4.5 from the top.
    const double a = f / std::sqrt(c + 1);
    const double b = c * a;
    double width, height;
    // Portrait takes the shorter of a and b as the width and any other text takes the longer, so a
    // paper defined as wider than high (c below 1) is turned as well.
    if (orientation == "portrait") {
        width = c >= 1 ? a : b;
        height = c >= 1 ? b : a;
    } else {
        width = c <= 1 ? a : b;
        height = c <= 1 ? b : a;
    }
    return platform::Rect(frame.minX() + (w - width) * 0.5, frame.minY() + (h - height) * 0.5, width, height);
}

QV27T4W8_CLS_DocumentSize::QV27T4W8_CLS_DocumentSize() : capsDB_(previewCapsDB()) {
    auto context = QV27T4W8_CLS_Metadata::sharedInstance();
    if (context->callback()) ppd_ = context->callback()->ppdFile();
    loadRegisteredPapers(context->ppdObject());
}

namespace {

// A column of the registered-paper table as texts.
std::vector<std::string> column(const platform::PropertyList &table, const char *key) {
    std::vector<std::string> out;
    const platform::PropertyList *values = table.find(key);
    if (values == nullptr || values->type() != platform::PropertyList::Type::Array) return out;
    // Each value adds exactly one entry, an empty text if it is neither text nor number, so that
    // entry N-1 still belongs to paper N.
    for (const auto &v : values->arrayValue()) {
        if (v.type() == platform::PropertyList::Type::String)
            out.push_back(v.string());
        else if (v.type() == platform::PropertyList::Type::Integer || v.type() == platform::PropertyList::Type::Real)
            out.push_back(platform::to_string_c(v.realValue()));
        else
            out.emplace_back();
    }
    return out;
}

} // namespace

void QV27T4W8_CLS_DocumentSize::loadRegisteredPapers(const std::shared_ptr<PPD> &ppd) {
    // The columns are copied, so a later change in the store shows only after another call.
    const platform::PropertyList table = CustomPaperPPDStore::storeWithPPD(ppd)->loadCustomPapers();
    registeredWidths_ = column(table, "custompapersize_width_mm_register");
    registeredLengths_ = column(table, "custompapersize_length_mm_register");
}

QV27T4W8_CLS_DocumentSize::QV27T4W8_CLS_DocumentSize(std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB,
                                                     platform::PpdHandle ppd)
    : capsDB_(std::move(capsDB)), ppd_(ppd) {}

void QV27T4W8_CLS_DocumentSize::setRegisteredPapers(std::vector<std::string> widths,
                                                    std::vector<std::string> lengths) {
    registeredWidths_ = std::move(widths);
    registeredLengths_ = std::move(lengths);
}

DocumentSizeSources QV27T4W8_CLS_DocumentSize::sources() const {
    DocumentSizeSources s;
    if (capsDB_) {
        s.customWidth = previewItemNumber(*capsDB_, "custompapersize_width_mm");
        s.customLength = previewItemNumber(*capsDB_, "custompapersize_length_mm");
    }
    s.registeredWidths = registeredWidths_;
    s.registeredLengths = registeredLengths_;
    s.ppd = ppd_;
    return s;
}

platform::Size QV27T4W8_CLS_DocumentSize::loadCustomPaperSize() const {
    const DocumentSizeSources s = sources();
    return platform::Size{s.customWidth, s.customLength};
}

platform::Size QV27T4W8_CLS_DocumentSize::ppdSizeWithDocumentSize(const std::string &paperName) const {
    return ppdSizeWithDocumentSize(paperName, sources());
}

// No paper and a 0 x 0 paper both lead calcScalingPreviewRect to the default aspect.
std::optional<platform::Size> QV27T4W8_CLS_DocumentSize::documentPaper() const {
    if (!capsDB_ || !capsDB_->hasItem("documentsize")) return std::nullopt;
    return ppdSizeWithDocumentSize(previewItemString(*capsDB_, "documentsize"));
}

double QV27T4W8_CLS_DocumentSize::previewCharacterScale() const {
    const std::string paper = capsDB_ ? previewItemString(*capsDB_, "documentsize") : std::string();
    return previewCharacterScaleForPaper(ppdSizeWithDocumentSize(paper));
}

platform::Rect QV27T4W8_CLS_DocumentSize::calcScalingPreviewRect(platform::Rect frame) const {
    // Without a database the text is empty, which counts as not portrait.
    const std::string orientation = capsDB_ ? previewItemString(*capsDB_, "orientation") : std::string();
    return calcScalingPreviewRect(frame, documentPaper(), orientation);
}
