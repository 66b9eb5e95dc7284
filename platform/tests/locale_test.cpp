#include "platform/locale.h"

#include "compiled_locales.h"

#include <gtest/gtest.h>

// glibc's newlocale keeps the search path it builds from LOCPATH, which
// these tests set; the leak checker is told so.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:__argz_create_sep\n";
}

namespace {

using platform_test::LocaleDirectory;
using platform_test::MeasurementLocales;
using platform_test::ScopedVariable;
using platform_test::UserMeasurement;

TEST(Locale, MeasurementSystemOfTheUsersLocale) {
    ASSERT_TRUE(MeasurementLocales::instance().ok()) << "localedef could not build the locales";
    const struct {
        const char *locale;
        bool metric;
    } cases[] = {
        {MeasurementLocales::kMetric, true},
        {MeasurementLocales::kUS, false},
        {"C", true},
        // No such locale: the metric default.
        {"xx_NOWHERE", true},
    };
    for (const auto &c : cases) {
        const UserMeasurement user(c.locale);
        EXPECT_EQ(platform::uses_metric_system(), c.metric) << c.locale;
    }
}

TEST(Locale, LcAllNamesTheMeasurementBeforeLcMeasurement) {
    ASSERT_TRUE(MeasurementLocales::instance().ok());
    const UserMeasurement user(MeasurementLocales::kMetric);
    const platform_test::ScopedVariable all("LC_ALL", MeasurementLocales::kUS);
    EXPECT_FALSE(platform::uses_metric_system());
}

TEST(Locale, LangServesWhenNoCategoryIsNamed) {
    ASSERT_TRUE(MeasurementLocales::instance().ok());
    const UserMeasurement user(nullptr);
    const platform_test::ScopedVariable lang("LANG", MeasurementLocales::kUS);
    EXPECT_FALSE(platform::uses_metric_system());
}

// The answer is remembered between calls; each step changes the environment
// after the one before was answered, and its answer must still be the new one.
TEST(Locale, DecimalSeparatorFollowsEveryChangeOfTheEnvironment) {
    const LocaleDirectory locales, empty;
    ASSERT_TRUE(locales.compile("tt_CM", "LC_NUMERIC",
                                "decimal_point \"<U002C>\"\nthousands_sep \"\"\ngrouping -1\n"))
        << "localedef could not build the locale";
    const struct {
        const LocaleDirectory *locpath;
        const char *all, *numeric, *lang, *override_;
        const wchar_t *separator;
        const char *utf8;
    } steps[] = {
        {&locales, nullptr, "tt_CM", nullptr, nullptr, L",", ","},
        {&locales, nullptr, "C", nullptr, nullptr, L".", "."},
        {&locales, nullptr, "tt_CM", nullptr, nullptr, L",", ","},
        {&locales, nullptr, nullptr, "tt_CM", nullptr, L",", ","},
        {&locales, "C", nullptr, "tt_CM", nullptr, L".", "."},
        // The same name on another search path is no locale.
        {&empty, nullptr, "tt_CM", nullptr, nullptr, L".", "."},
        {&locales, nullptr, "tt_CM", nullptr, "\xC2\xB7", L"\u00B7", "\xC2\xB7"},
        {&locales, nullptr, "tt_CM", nullptr, nullptr, L",", ","},
    };
    int step = 0;
    for (const auto &s : steps) {
        const ScopedVariable locpath("LOCPATH", s.locpath->path().c_str()), all("LC_ALL", s.all),
            numeric("LC_NUMERIC", s.numeric), ctype("LC_CTYPE", nullptr), lang("LANG", s.lang);
        const ScopedVariable override_("PLATFORM_DECIMAL_SEPARATOR", s.override_);
        EXPECT_EQ(platform::decimal_separator(), s.separator) << "step " << step;
        EXPECT_EQ(platform::decimal_separator_utf8(), s.utf8) << "step " << step;
        ++step;
    }
}

} // namespace
