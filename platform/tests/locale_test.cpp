#include "platform/locale.h"

#include "compiled_locales.h"

#include <gtest/gtest.h>

// glibc's newlocale keeps the search path it builds from LOCPATH, which
// these tests set; the leak checker is told so.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:__argz_create_sep\n";
}

namespace {

using platform_test::MeasurementLocales;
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

} // namespace
