#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <mutex>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "pango_support.h"

namespace platform {

namespace {

// One layout context for measuring; pango is used from the main thread.
PangoContext *measuring_context() {
    static PangoContext *context = detail::new_pango_context();
    return context;
}

std::string fontconfig_family(const char *pattern_text, bool exact, const std::string &wanted) {
    std::string family;
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(pattern_text));
    if (pattern == nullptr) return family;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(nullptr, pattern, &result);
    if (match != nullptr) {
        FcChar8 *name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch && name != nullptr) {
            const std::string found = reinterpret_cast<const char *>(name);
            if (!exact || FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8 *>(wanted.c_str())) == 0)
                family = found;
            // A family may carry several names: any of them counts.
            for (int i = 1; exact && family.empty() &&
                            FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch;
                 ++i)
                if (FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8 *>(wanted.c_str())) == 0)
                    family = wanted;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return family;
}

PangoFontDescription *describe(const Font &font) { return detail::describe_font(font); }

} // namespace

namespace detail {

PangoContext *new_pango_context() {
    PangoContext *c = pango_font_map_create_context(pango_cairo_font_map_get_default());
    // Measured in points at 72 per inch: a point is a device unit.
    pango_cairo_context_set_resolution(c, 72);
    // Unhinted metrics: sizes in fractions of a point, as drawn.
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(c, options);
    cairo_font_options_destroy(options);
    return c;
}

PangoFontDescription *describe_font(const Font &font) {
    PangoFontDescription *d = pango_font_description_new();
    pango_font_description_set_family(d, font.family().c_str());
    pango_font_description_set_absolute_size(d, font.size() * PANGO_SCALE);
    return d;
}

void set_layout_text(PangoLayout *layout, const std::string &text) {
    gchar *valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(layout, valid, -1);
    g_free(valid);
}

} // namespace detail

std::optional<Font> Font::named(const std::string &family, double size) {
    if (family.empty() || family.find('\0') != std::string::npos || !(size > 0)) return std::nullopt;
    // Fontconfig's pattern syntax gives meaning to a few characters; names
    // holding them are looked up escaped.
    std::string escaped;
    for (char c : family) {
        if (c == '-' || c == ':' || c == ',' || c == '\\') escaped += '\\';
        escaped += c;
    }
    const std::string found = fontconfig_family(escaped.c_str(), true, family);
    if (found.empty()) return std::nullopt;
    return Font(found, size);
}

Font Font::system(double size) {
    // Pango resolves the generic family through fontconfig when it lays
    // text out; naming it here keeps fontconfig out of making controls.
    return Font("sans-serif", size > 0 ? size : systemFontSize());
}

bool Font::covers(char32_t character) const {
    PangoFontDescription *d = describe(*this);
    PangoFont *font = pango_context_load_font(measuring_context(), d);
    pango_font_description_free(d);
    if (font == nullptr) return false;
    PangoCoverage *coverage = pango_font_get_coverage(font, pango_language_get_default());
    const bool covered = pango_coverage_get(coverage, static_cast<int>(character)) == PANGO_COVERAGE_EXACT;
    pango_coverage_unref(coverage);
    g_object_unref(font);
    return covered;
}

bool add_application_font(const std::string &path) {
    if (!FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8 *>(path.c_str()))) return false;
    // Pango's font map caches what fontconfig knew; it learns the new fonts.
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(pango_cairo_font_map_get_default()));
    return true;
}

Size measure_text(const std::string &text, const Font &font, double containerWidth) {
    if (text.empty()) return Size{};
    PangoLayout *layout = pango_layout_new(measuring_context());
    PangoFontDescription *d = describe(font);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    detail::set_layout_text(layout, text);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    double width = double(logical.width) / PANGO_SCALE;
    if (containerWidth >= 0 && width > containerWidth) width = containerWidth;
    return Size{width, double(logical.height) / PANGO_SCALE};
}

double default_line_height(const Font &font) {
    // The height a line of the font takes in a layout, so that n lines of
    // measured text are n line heights.
    return measure_text("X", font).height;
}

} // namespace platform
