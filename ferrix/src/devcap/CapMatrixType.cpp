/*
 * Describes a placement matrix of six terms: four for rotation in a, b, c, d order, then the x and
 * y shift. Beside the default matrix it keeps the default angle, the allowed rotation ranges and
 * the allowed shift bounds. Whole matrices pass through setDefault(double *), which accepts only
 * rotations, while the angle and placement setters edit an existing default in place. The text
 * getters share format, which prints a slice of an array with a configurable printf-like format.
 */
#include "CapMatrixType.h"

#include "JtRuntimeException.h"
#include "NumberText.h"
#include "Util.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

const double kDegreesToRadians = 0.017453292519943295;
const double kRadiansToDegrees = 57.29577951308232;
const int kShiftCount = 4;
const int kMatrixCount = 6;
const char kNullParameter[] = "Invalid null parameter!";

void requirePointer(const void *pointer) {
    if (pointer == nullptr) {
        throw JtRuntimeException(JtRuntimeException::SHEAF_NOT_SUPPORTED, kNullParameter);
    }
}

// NaN fails both comparisons and is refused along with negative angles and 360.
bool isAngle(double angle) { return angle >= 0 && angle < 360; }

// printf of one value with a "%[#][width][.precision]f" format, as the C
// locale writes it whatever the process's locale; empty for another format.
std::string printed(const char *fmt, double value) {
    const char *at = fmt;
    if (*at++ != '%') return std::string();
    const bool point = *at == '#';
    if (point) ++at;
    std::size_t width = 0;
    for (; *at >= '0' && *at <= '9'; ++at)
        width = width * 10 + static_cast<std::size_t>(*at - '0');
    // printf uses six decimals when the format gives no precision; a dot without digits means
    // zero.
    int precision = 6;
    if (*at == '.') {
        precision = 0;
        for (++at; *at >= '0' && *at <= '9'; ++at)
            precision = precision * 10 + (*at - '0');
    }
    // The rest must be exactly "f", so length modifiers, other flags and trailing text give an
    // empty result.
    if (at[0] != 'f' || at[1] != '\0') return std::string();
    std::string text = number_text::fixed(value, precision);
    // The # flag asks for a decimal point even without decimals: "%#.0f" turns 3 into "3.".
    if (point && precision == 0 && std::isfinite(value)) text += '.';
    // Pads on the left as printf does: "%6.1f" turns 2.5 into three spaces and "2.5".
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

} // namespace

CapMatrixType::CapMatrixType(LocalizedString *name) : CapAttribute(EAttrType::MATRIX_TYPE, name) {}

CapMatrixType::CapMatrixType(std::string name)
    : CapAttribute(EAttrType::MATRIX_TYPE, std::move(name)) {}

CapMatrixType::~CapMatrixType() = default;

bool CapMatrixType::addRotationAngleRange(RangeDouble *range) {
    requirePointer(range);
    // Copies the bounds into a new range, so the caller keeps ownership of the one passed in.
    rotations.emplace_back(new RangeDouble(range->getLower(), range->getUpper()));
    return true;
}

bool CapMatrixType::addRotationAngleRangeList(std::vector<RangeDouble *> ranges) {
    if (ranges.empty()) return false;
    // A null element throws at its turn, and the ranges before it stay added.
    for (RangeDouble *range : ranges) addRotationAngleRange(range);
    return true;
}

bool CapMatrixType::addRotationAngleRangeList(std::list<RangeDouble *> ranges) {
    return addRotationAngleRangeList(std::vector<RangeDouble *>(ranges.begin(), ranges.end()));
}

// Lends pointers to the stored ranges; this object still owns them.
std::vector<RangeDouble *> CapMatrixType::getAllowedRotateList() const {
    std::vector<RangeDouble *> list;
    for (const auto &range : rotations) list.push_back(range.get());
    return list;
}

std::string CapMatrixType::getAllowedRotateListAsString() const {
    std::string text;
    for (const auto &range : rotations) {
        if (!text.empty()) text += ' ';
        text += range->toString();
    }
    return text;
}

// Null until a shift has been set. The array stays owned here, and setAllowedShift replaces it,
// which ends the life of a pointer taken earlier.
double *CapMatrixType::getAllowedShift() const { return allowedShift.get(); }

// The array is laid out as x1, y1, x2, y2, so the X bounds go to indexes 0 and 2 and the Y bounds
// to 1 and 3.
void CapMatrixType::setAllowedShiftX(double x1, double x2) { setShiftBounds(0, x1, x2); }

void CapMatrixType::setAllowedShiftY(double y1, double y2) { setShiftBounds(1, y1, y2); }

// Bounds at first and first + 2; a new shift starts from the start values.
void CapMatrixType::setShiftBounds(int first, double lower, double upper) {
    if (!allowedShift) {
        allowedShift.reset(new double[kShiftCount]);
        std::copy(shiftStart, shiftStart + kShiftCount, allowedShift.get());
    }
    allowedShift[first] = lower;
    allowedShift[first + 2] = upper;
}

void CapMatrixType::setAllowedShift(double *shift) {
    requirePointer(shift);
    // Copied first: the argument may be the capability's own array.
    std::unique_ptr<double[]> copy(new double[kShiftCount]);
    std::copy(shift, shift + kShiftCount, copy.get());
    allowedShift = std::move(copy);
}

std::string CapMatrixType::getAllowedShiftAsString() const {
    return format(allowedShift.get(), 0, 3, kShiftCount, placementFormat.c_str());
}

// Prints values[first] to values[last], both included, separated by blanks. An index outside count
// or a missing array gives an empty text, which is how the getters report a shift or default that
// was never set.
std::string CapMatrixType::format(double *values, int first, int last, int count,
                                  const char *fmt) const {
    if (last >= count || values == nullptr || fmt == nullptr || first < 0 || count <= 0) {
        return std::string();
    }
    const std::string zero = printed(fmt, 0.0);
    const bool decimalForm = std::strcmp(fmt, "%f") == 0;
    std::string text;
    for (int i = first; i <= last; ++i) {
        std::string value = printed(fmt, values[i]);
        // Rounding can leave a signed zero: with "%.2f", -0.001 prints as "-0.00" and becomes
        // "0.00".
        if (value == "-" + zero) value = zero;
        // With a plain "%f" the printed text is read back and converted again, so the number is
        // first rounded to six decimals and then written in Util's own form.
        if (decimalForm) {
            // A text that does not read back (inf, nan) keeps the value.
            double read = values[i];
            Util::string2double(value, read);
            value = Util::convertDoubleToString(read);
        }
        if (i != first) text += ' ';
        text += value;
    }
    return text;
}

// Takes only a rotation: a equals d, b equals -c, and a² + b² is 1 within tolerance. Anything else
// is ignored and the old default stays. The shift terms m[4] and m[5] are not checked.
void CapMatrixType::setDefault(double *m) {
    if (m == nullptr) return;
    const double a = m[0], b = m[1], c = m[2], d = m[3];
    // The tests are negated rather than written with != or > so that a NaN term fails them and is
    // refused.
    if (!(a == d)) return;
    if (!(b == -c)) return;
    if (!(std::fabs(a * a + b * b - 1) <= tolerance)) return;
    // Copied first: the argument may be the capability's own array.
    std::unique_ptr<double[]> copy(new double[kMatrixCount]);
    std::copy(m, m + kMatrixCount, copy.get());
    defaultValue = std::move(copy);
    // The cosine alone yields an angle from 0 to 180; callers that know the full angle overwrite
    // it afterwards.
    defaultAngle = getAngleDegrees(a);
    defaultSet = true;
}

void CapMatrixType::setDefault(double angle, double tx, double ty) {
    if (!isAngle(angle)) return;
    const double radians = angle * kDegreesToRadians;
    double m[kMatrixCount] = {std::cos(radians), std::sin(radians), -std::sin(radians),
                              std::cos(radians), tx, ty};
    setDefault(m);
    // Must follow setDefault(m), which derives the angle from the cosine: for 270 degrees it would
    // leave 90.
    defaultAngle = angle;
}

void CapMatrixType::setDefaultAngle(double angle) {
    if (!isAngle(angle)) return;
    const double radians = angle * kDegreesToRadians;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Only the four rotation terms change here, so the shift of an existing default is kept and
    // pointers from getDefaultValue remain valid.
    if (defaultValue) {
        defaultValue[0] = cosine;
        defaultValue[1] = sine;
        defaultValue[2] = -sine;
        defaultValue[3] = cosine;
    } else {
        double m[kMatrixCount] = {cosine, sine, -sine, cosine, identity[4], identity[5]};
        setDefault(m);
    }
    defaultAngle = angle;
}

double CapMatrixType::getDefaultAngle() const { return defaultAngle; }

double CapMatrixType::getAngleDegrees(double cosine) const {
    // The tolerance lets a cosine slightly beyond 1 through; acos of it
    // would be NaN.
    const double clamped = std::max(-1.0, std::min(1.0, cosine));
    // Adding 0.5 before floor rounds to the nearest whole degree: a cosine of 0.7071 gives about
    // 45.0006 and so 45.
    return std::floor(std::acos(clamped) * kRadiansToDegrees + 0.5);
}

void CapMatrixType::setDefaultPlacementX(double tx) { setPlacement(4, tx); }

void CapMatrixType::setDefaultPlacementY(double ty) { setPlacement(5, ty); }

// Term index of the default; without one the identity with that term.
void CapMatrixType::setPlacement(int index, double value) {
    // Writing in place keeps the rotation, and with it the stored angle, unchanged.
    if (defaultValue) {
        defaultValue[index] = value;
        return;
    }
    double m[kMatrixCount];
    std::copy(identity, identity + kMatrixCount, m);
    m[index] = value;
    // Going through setDefault also records the angle and marks the default as set.
    setDefault(m);
}

bool CapMatrixType::hasDefault() const { return defaultSet; }

double *CapMatrixType::getDefaultValue() const { return defaultValue.get(); }

// Rotation terms use matrixFormat and shift terms placementFormat. Without a default both halves
// are empty and the result is a single blank.
std::string CapMatrixType::getDefaultValueAsString() const {
    return format(defaultValue.get(), 0, 3, kMatrixCount, matrixFormat.c_str()) + " " +
           format(defaultValue.get(), 4, 5, kMatrixCount, placementFormat.c_str());
}
