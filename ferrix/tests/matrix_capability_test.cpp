/*
 * Checks CapMatrixType: which default matrices it accepts, how angle and placement setters work on
 * the stored matrix, and how shifts, rotation ranges and numbers are written as text. A matrix is
 * six doubles, a, b, c, d and then the x and y placement. Setters are called in sequence on one
 * object in several tests, so later expectations depend on the calls before them.
 */
#include "CapMatrixType.h"
#include "exception_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Copies the six values for comparison by content; an empty vector stands for a null default.
std::vector<double> defaultOf(const CapMatrixType &m) {
    const double *v = m.getDefaultValue();
    return v ? std::vector<double>(v, v + 6) : std::vector<double>();
}

// A default is stored only if a equals d, b equals -c and a is a cosine, each within a small
// tolerance: 1.0004 passes and 1.001 does not.
TEST(CapMatrixTypeTest, DefaultCheck) {
    // The factor is pi / 180, turning degrees into radians.
    const double c30 = std::cos(30 * 0.017453292519943295);
    const double s30 = std::sin(30 * 0.017453292519943295);
    // The angle comes from the cosine alone, so the 270 degree matrix reports 90 here.
    const struct {
        const char *what;
        std::vector<double> matrix;
        bool stored;
        double angle;
    } cases[] = {
        {"90 degrees", {0, 1, -1, 0, 5, 7}, true, 90},
        {"270 degrees", {0, -1, 1, 0, 0, 0}, true, 90},
        {"identity", {1, 0, 0, 1, 0, 0}, true, 0},
        {"a differs from d", {1, 0, 0, 0.9, 0, 0}, false, 0},
        {"b is not -c", {0, 1, 1, 0, 0, 0}, false, 0},
        {"cosine beyond 1 within tolerance", {1.0004, 0, 0, 1.0004, 0, 0}, true, 0},
        {"beyond tolerance", {1.001, 0, 0, 1.001, 0, 0}, false, 0},
        {"30 degrees", {c30, s30, -s30, c30, 0, 0}, true, 30},
        {"not a number", {std::nan(""), 0, 0, std::nan(""), 0, 0}, false, 0},
    };
    for (const auto &c : cases) {
        CapMatrixType m("job-ctm");
        // The table is const while setDefault takes a plain double pointer, hence the copy.
        std::vector<double> given = c.matrix;
        m.setDefault(given.data());
        EXPECT_EQ(m.hasDefault(), c.stored) << c.what;
        // An accepted matrix is kept as given: 1.0004 is not pulled back to 1.
        EXPECT_EQ(defaultOf(m), c.stored ? c.matrix : std::vector<double>()) << c.what;
        EXPECT_EQ(m.getDefaultAngle(), c.angle) << c.what;
        EXPECT_FALSE(std::isnan(m.getDefaultAngle())) << c.what;
    }
    CapMatrixType none("job-ctm");
    none.setDefault(static_cast<double *>(nullptr));
    EXPECT_FALSE(none.hasDefault());
    // Without a default the text is a single blank, whereas an unset shift gives an empty text.
    EXPECT_EQ(none.getDefaultValueAsString(), " ");
}

TEST(CapMatrixTypeTest, AnglesAndPlacements) {
    CapMatrixType m("job-ctm");
    m.setDefault(30, 0, 0);
    ASSERT_TRUE(m.hasDefault());
    EXPECT_EQ(m.getDefaultAngle(), 30);
    EXPECT_DOUBLE_EQ(m.getDefaultValue()[0], std::cos(30 * 0.017453292519943295));
    EXPECT_DOUBLE_EQ(m.getDefaultValue()[2], -std::sin(30 * 0.017453292519943295));
    // Angles outside the range are ignored without an error, so the 30 set before must survive
    // both calls.
    m.setDefault(360, 0, 0);
    m.setDefaultAngle(-1);
    EXPECT_EQ(m.getDefaultAngle(), 30) << "360 and -1 change nothing";
    m.setDefaultAngle(12.5);
    EXPECT_EQ(m.getDefaultAngle(), 12.5);
    m.setDefaultPlacementX(3);
    EXPECT_EQ(m.getDefaultValue()[4], 3);

    CapMatrixType placed("job-ctm");
    // A placement set first starts from the identity matrix, so the object has a complete default
    // with angle 0.
    placed.setDefaultPlacementY(4);
    EXPECT_TRUE(placed.hasDefault());
    EXPECT_EQ(defaultOf(placed), (std::vector<double>{1, 0, 0, 1, 0, 4}));
    EXPECT_EQ(placed.getDefaultAngle(), 0);
    EXPECT_EQ(placed.getDefaultValueAsString(), "1.0000 0.0000 0.0000 1.0000 0.0 4.0");

    CapMatrixType angled("job-ctm");
    angled.setDefaultAngle(90);
    EXPECT_TRUE(angled.hasDefault());
    EXPECT_EQ(angled.getDefaultAngle(), 90);
    EXPECT_EQ(angled.getDefaultValueAsString(), "0.0000 1.0000 -1.0000 0.0000 0.0 0.0");

    // The capability's own array handed back leaves it as it is.
    placed.setDefault(placed.getDefaultValue());
    EXPECT_EQ(defaultOf(placed), (std::vector<double>{1, 0, 0, 1, 0, 4}));
    // The argument is a cosine: 0.5 gives 60 degrees.
    EXPECT_EQ(m.getAngleDegrees(0.5), 60);

    CapMatrixType identity("job-ctm");
    double unit[] = {1, 0, 0, 1, 0, 0};
    identity.setDefault(unit);
    EXPECT_EQ(identity.getDefaultValueAsString(), "1.0000 0.0000 0.0000 1.0000 0.0 0.0");
}

// The four numbers are lowest x, lowest y, highest x, highest y. Setting y to 2 and 8 fills the
// second and fourth and leaves zeros for x.
TEST(CapMatrixTypeTest, Shift) {
    CapMatrixType m("job-image-shift");
    EXPECT_EQ(m.getAllowedShift(), nullptr);
    EXPECT_EQ(m.getAllowedShiftAsString(), "");
    m.setAllowedShiftY(2, 8);
    EXPECT_EQ(m.getAllowedShiftAsString(), "0.0 2.0 0.0 8.0");
    m.setAllowedShiftX(1, 5);
    EXPECT_EQ(m.getAllowedShiftAsString(), "1.0 2.0 5.0 8.0");
    // Handing the object its own array must not destroy the values before they are copied.
    m.setAllowedShift(m.getAllowedShift());
    EXPECT_EQ(m.getAllowedShiftAsString(), "1.0 2.0 5.0 8.0");
    double shift[] = {0, 0, 10, 20.5};
    m.setAllowedShift(shift);
    EXPECT_EQ(m.getAllowedShiftAsString(), "0.0 0.0 10.0 20.5");
    // Unlike a null default matrix, a null shift throws, and the old shift stays.
    EXPECT_EQ(codeOf([&] { m.setAllowedShift(nullptr); }), 2);
    EXPECT_EQ(m.getAllowedShiftAsString(), "0.0 0.0 10.0 20.5");
}

TEST(CapMatrixTypeTest, RotateList) {
    CapMatrixType m("mark-rotation");
    EXPECT_EQ(m.getAllowedRotateListAsString(), "");
    EXPECT_FALSE(m.addRotationAngleRangeList(std::vector<RangeDouble *>{}));
    EXPECT_FALSE(m.addRotationAngleRangeList(std::list<RangeDouble *>{}));
    // Ranges on the stack: the capability has to hold copies, as it could not delete these.
    RangeDouble zero(0, 0);
    RangeDouble quarter(90, 180);
    EXPECT_TRUE(m.addRotationAngleRangeList(std::vector<RangeDouble *>{&zero, &quarter}));
    EXPECT_EQ(m.getAllowedRotateListAsString(), "0.0 90.0 ~ 180.0");
    EXPECT_NE(m.getAllowedRotateList()[0], &zero) << "a copy; ours stays ours";
    EXPECT_EQ(codeOf([&] { m.addRotationAngleRange(nullptr); }), 2);
    EXPECT_EQ(m.getAllowedRotateList().size(), 2u);
}

// first and last are inclusive indexes and count is the array length; an index outside it gives an
// empty text. A value that rounds to zero loses its minus sign, and %f output is cut to one
// decimal where the rest are zeros.
TEST(CapMatrixTypeTest, Format) {
    const CapMatrixType m("job-ctm");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> values;
        int first, last, count;
        const char *fmt;
        std::string expected;
    } cases[] = {
        {{-0.00001}, 0, 0, 1, "%#1.4f", "0.0000"},
        {{-0.0}, 0, 0, 1, "%f", "0.0"},
        {{-0.0000001}, 0, 0, 1, "%f", "0.0"},
        {{12.5, -3}, 0, 1, 2, "%f", "12.5 -3.0"},
        {{1, 2, 3}, 1, 2, 3, "%#1.4f", "2.0000 3.0000"},
        {{1}, 0, 1, 1, "%f", ""},
        {{1}, -1, 0, 1, "%f", ""},
        {{1}, 0, 0, 0, "%f", ""},
        {{inf}, 0, 0, 1, "%f", "inf"},
        {{nan}, 0, 0, 1, "%#1.4f", "nan"},
    };
    for (const auto &c : cases) {
        std::vector<double> values = c.values;
        EXPECT_EQ(m.format(values.data(), c.first, c.last, c.count, c.fmt), c.expected)
            << c.fmt << " " << c.values[0];
    }
    // 1e308 is written whole: 309 digits before the point.
    double huge = 1e308;
    // 309 digits plus ".0" make 311 characters; with four decimals it is 309 + 1 + 4 = 314.
    const std::string decimal = m.format(&huge, 0, 0, 1, "%f");
    EXPECT_EQ(decimal.size(), 311u);
    EXPECT_EQ(decimal.substr(0, 4), "1000");
    EXPECT_EQ(decimal.substr(309), ".0");
    EXPECT_EQ(m.format(&huge, 0, 0, 1, "%#1.4f").size(), 314u);
    double one = 1;
    EXPECT_EQ(m.format(nullptr, 0, 0, 1, "%f"), "");
    EXPECT_EQ(m.format(&one, 0, 0, 1, nullptr), "");
}

} // namespace
