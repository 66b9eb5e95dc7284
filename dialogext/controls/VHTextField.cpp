/*
 * Edits one string or range item of the database as text. Loading writes the item's value into the
 * field. Each change while typing is checked and then kept, corrected or replaced by
 * editingStringValue_, the last text let through. Ending the edit, a mouse press outside the field
 * or a stepper click saves it. Range values are stored as scaled integers, and rangeFormatter_
 * converts between them and the decimal text, so it has to be set up before the first load.
 */
#include "controls/VHTextField.h"

#include "controls/DebugToolTip.h"
#include "controls/DecimalSeparator.h"

#include <platform/application.h>
#include <platform/locale.h>

#include <regex.h>

#include <cmath>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHTextField>("QV27T4W8_CLS_VHTextField"), true);

// One record shared by all fields, naming the field being typed in. Being weak, it does not keep a
// closed field alive.
std::weak_ptr<QV27T4W8_CLS_VHTextField> &editedTextField() {
    static std::weak_ptr<QV27T4W8_CLS_VHTextField> field;
    return field;
}

// 150 gives floor(2.18) + 1 = 3. Below 1 the logarithm would be negative, or infinite for 0, so
// one digit is returned.
int integerDigits(double magnitude) {
    return magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
}
} // namespace

// An empty pattern accepts any text, and one that does not compile accepts none. The search is not
// anchored, so a pattern needs ^ and $ to cover the whole text; REG_NEWLINE lets these match at
// line breaks as well.
bool matchesExtendedRegex(const std::string &pattern, const std::string &text) {
    if (pattern.empty()) return true;
    regex_t compiled;
    if (regcomp(&compiled, pattern.c_str(), REG_EXTENDED | REG_NEWLINE) != 0) return false;
    const bool matched = regexec(&compiled, text.c_str(), 0, nullptr, 0) == 0;
    regfree(&compiled);
    return matched;
}

// With a limit of 2, "aé" (bytes 61 C3 A9) is cut to "a": byte 2 is a continuation byte, so the
// end moves back to 1, where the character starts.
std::string cutToUtf8Bytes(const std::string &text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Back off to the start of the character that crosses the limit.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void installEditCommitMonitor(std::function<bool()> hasField,
                              std::function<bool(const std::shared_ptr<platform::View> &)> isInside,
                              std::function<void()> commit) {
    platform::Application::shared().addLocalMonitorForEvents(
        platform::kLeftMouseDownMask | platform::kRightMouseDownMask,
        [hasField, isInside, commit](const platform::Event &event) {
            if (!hasField()) return true;
            auto window = event.window.lock();
            auto content = window ? window->contentView() : nullptr;
            std::shared_ptr<platform::View> owner;
            if (content) {
                // As in AppKit, hitTest takes a point in the superview's coordinates; without a
                // superview the window's point is used as it is.
                auto outer = content->superview();
                const platform::Point point =
                    outer ? outer->convertPointFromView(event.locationInWindow, nullptr)
                          : event.locationInWindow;
                auto hit = content->hitTest(point);
                // A press in the text being edited hits the editor, which sits in a clip view
                // inside the field, so the field is looked for two levels up.
                auto clip = hit ? hit->superview() : nullptr;
                owner = clip ? clip->superview() : nullptr;
            }
            if (!owner || !isInside(owner)) commit();
            return true;
        });
}

QV27T4W8_CLS_VHTextField::QV27T4W8_CLS_VHTextField() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHTextField");
    // The static makes the installation run once, with the first field made, and not again for
    // each field.
    static const bool monitored =
        installFamilyEditCommitMonitor(&editedTextField, &QV27T4W8_CLS_VHTextField::VH_saveCapsDB);
    (void)monitored;
    for (auto &a : boundAttributes())
        addAttribute(a.key, a.set, a.get);
    addAttribute(
        "regex", [this](const platform::Value &v) { regex_ = v.toString(); },
        [this] { return platform::Value(regex_); });
    addAttribute(
        "stepper", [this](const platform::Value &v) { stepper_ = v.as<platform::Stepper>(); },
        [this] { return platform::Value(stepper()); });
    addMethod("VH_onStepperAction:", [this](const platform::Value &sender) {
        VH_onStepperAction(sender.toObject());
        return platform::Value();
    });
}

std::shared_ptr<QV27T4W8_CLS_VHTextField> QV27T4W8_CLS_VHTextField::fieldBeingEdited() {
    return editedTextField().lock();
}

void QV27T4W8_CLS_VHTextField::setEditedField(bool editing) {
    if (editing)
        editedTextField() = self<QV27T4W8_CLS_VHTextField>();
    else
        editedTextField().reset();
}

void QV27T4W8_CLS_VHTextField::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    // Must come before VH_loadCapsDB, which formats range values with rangeFormatter_ and shows an
    // empty text while that is not set.
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHTextField>(),
                                 &QV27T4W8_CLS_VHTextField::onPSDItemValueChanged,
                                 "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

std::shared_ptr<QV27T4W8_CLS_RangeItem> QV27T4W8_CLS_VHTextField::rangeItem() const {
    return std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(capsDB_ ? capsDB_->item(itemName_)
                                                                     : nullptr);
}

bool QV27T4W8_CLS_VHTextField::VH_itemIsStringItem() const {
    return std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(capsDB_ ? capsDB_->item(itemName_)
                                                                      : nullptr) != nullptr;
}

void QV27T4W8_CLS_VHTextField::VH_initView() {
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    if (item && item->value()) setStringValue(item->value()->stringValue());
    if (!VH_itemIsStringItem())
        if (auto range = rangeItem()) VH_initViewForRangeItem(range);
}

// For min -50, max 1500 and exponent 1 the scale is 10 and the limit 150, so three integer digits
// and one fraction digit are allowed, and the multiplier of 0.1 shows a stored 125 as 12.5.
void QV27T4W8_CLS_VHTextField::VH_initViewForRangeItem(
    const std::shared_ptr<QV27T4W8_CLS_RangeItem> &item) {
    const int e = static_cast<int>(std::clamp<std::int64_t>(item->exponent(), 0, 30));
    const double scale = std::pow(10.0, e);
    const double largest = std::max(std::fabs(static_cast<double>(item->max())),
                                    std::fabs(static_cast<double>(item->min())));
    const double limit = std::trunc(largest / scale);
    platform::NumberFormatter formatter;
    formatter.setMinimumIntegerDigits(1);
    formatter.setMaximumIntegerDigits(integerDigits(limit));
    formatter.setMinimumFractionDigits(e);
    formatter.setMaximumFractionDigits(e);
    formatter.setMultiplier(1.0 / scale);
    rangeFormatter_ = formatter;
    maxIntegerDigits_ = integerDigits(limit);
    fractionDigits_ = e;
    if (auto s = stepper()) {
        // The stepper only reports a direction, so its own range is as wide as a double allows;
        // the limits come from the item.
        s->setMinValue(-1.7976931348623157e308);
        s->setMaxValue(1.7976931348623157e308);
        s->setIncrement(static_cast<double>(item->step()) / scale);
        s->setTarget(self<QV27T4W8_CLS_VHTextField>());
        s->setAction("VH_onStepperAction:");
    }
}

void QV27T4W8_CLS_VHTextField::VH_loadCapsDB() {
    auto item = capsDB_ ? capsDB_->item(itemName_) : nullptr;
    const bool enabled = !(item && item->isConstrained());
    const bool hidden = item && item->hidden();
    setEnabled(enabled);
    setHidden(hidden);
    if (auto s = stepper()) {
        s->setEnabled(enabled);
        s->setHidden(hidden);
    }
    std::string text;
    if (item && item->value())
        text = VH_itemIsStringItem() ? item->value()->stringValue()
                                     : VH_stringValueForDoubleValue(item->value()->doubleValue());
    setStringValue(text);
    // Typing that is refused falls back to this text, so it has to follow each load.
    editingStringValue_ = text;
}

void QV27T4W8_CLS_VHTextField::onPSDItemValueChanged(const PSDItemList &items) {
    if (containsPSDItemNames(items, {itemName_})) VH_loadCapsDB();
}

void QV27T4W8_CLS_VHTextField::textDidChange() {
    platform::TextField::textDidChange();
    setEditedField(true);
    const std::string text = stringValue();
    if (VH_itemIsStringItem()) {
        auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_StringItem>(capsDB_->item(itemName_));
        const std::size_t max = static_cast<std::size_t>(std::max<std::int64_t>(item->max(), 0));
        // Overlong text is cut first, so the part that fits can be kept instead of the whole
        // change being refused.
        const std::string cut = cutToUtf8Bytes(text, max);
        if (cut != text) setStringValue(cut);
        if (!(VH_isValidForUDRARegex(cut) && item->isAcceptableCharTypesInString(cut) &&
              cut.size() <= max))
            setStringValue(editingStringValue_);
    } else if (!VH_isValidRangeStr(text)) {
        setStringValue(editingStringValue_);
    } else if (VH_isEndEditing(text)) {
        setStringValue(VH_validRangeStringForItem(itemName_, text));
    }
    editingStringValue_ = stringValue();
}

// During editing the visible text belongs to the editor, so it is set as well; otherwise a
// correction made while typing would not show.
void QV27T4W8_CLS_VHTextField::setStringValue(const std::string &text) {
    platform::TextField::setStringValue(text);
    if (auto editor = currentEditor()) editor->setString(text);
}

void QV27T4W8_CLS_VHTextField::textDidEndEditing() {
    platform::TextField::textDidEndEditing();
    VH_saveCapsDB();
}

bool QV27T4W8_CLS_VHTextField::VH_isValidForUDRARegex(const std::string &text) const {
    return matchesExtendedRegex(regex_, text);
}

// With "." as separator and fraction digits the pattern is ^[-]?[0-9]*\.?[0-9]*$, without them
// ^[-]?[0-9]*$. Both take an empty text and a lone "-", so a number can be typed from its start.
bool QV27T4W8_CLS_VHTextField::VH_isValidRangeStr(const std::string &text) const {
    if (!rangeFormatter_) return false;
    const std::string separator = rangeFormatter_->decimalSeparator();
    const std::string fraction = fractionDigits_ == 0 ? "" : "*\\" + separator + "?[0-9]";
    if (!matchesExtendedRegex("^[-]?[0-9]" + fraction + "*$", text)) return false;
    const auto parsed = rangeFormatter_->parse(text);
    if (!parsed) return true;
    const auto at = text.find(separator);
    if (at == std::string::npos) return true;
    // The parsed number is in the stored scale, so it is divided back: with one fraction digit
    // 12345 becomes 1234, four digits where three may be allowed.
    const double whole = std::trunc(*parsed / std::pow(10.0, fractionDigits_));
    if (whole != 0 && integerDigits(std::fabs(whole)) > maxIntegerDigits_) return false;
    return text.size() - at - separator.size() <= static_cast<std::size_t>(fractionDigits_);
}

// True when the text is to be replaced by a valid one at once. With three integer digits, one
// fraction digit and a maximum of 1500, five digits are too many, and "151.0" is too large as
// 1510. Without a separator "200" may stand until the field is saved.
bool QV27T4W8_CLS_VHTextField::VH_isEndEditing(const std::string &text) const {
    auto item = rangeItem();
    if (!rangeFormatter_ || !item) return false;
    const std::string separator = rangeFormatter_->decimalSeparator();
    const std::string digits = replaceAll(replaceAll(text, "-", ""), separator, "");
    if (digits.size() > static_cast<std::size_t>(maxIntegerDigits_ + fractionDigits_)) return true;
    if (text.find(separator) == std::string::npos) return false;
    const auto parsed = rangeFormatter_->parse(text);
    return parsed && *parsed > static_cast<double>(item->max());
}

std::string QV27T4W8_CLS_VHTextField::VH_stringValueForDoubleValue(double stored) const {
    return rangeFormatter_ ? rangeFormatter_->format(stored) : std::string();
}

// Text that holds no number counts as 0 before validValue fits it to the item.
ValuePtr QV27T4W8_CLS_VHTextField::clampedValue(const std::shared_ptr<QV27T4W8_CLS_RangeItem> &item,
                                                const std::string &text) const {
    return item->validValue(
        item->valueWithDouble(VH_numberValue(text).value_or(0.0), sharedBundle()));
}

std::string QV27T4W8_CLS_VHTextField::VH_validRangeStringForItem(const std::string &itemName,
                                                                 const std::string &text) const {
    auto item = std::dynamic_pointer_cast<QV27T4W8_CLS_RangeItem>(capsDB_ ? capsDB_->item(itemName)
                                                                          : nullptr);
    if (!item) return text;
    return item->localizeValue(clampedValue(item, text), sharedBundle());
}

bool QV27T4W8_CLS_VHTextField::VH_saveCapsDB() {
    // Cleared first, so a later mouse press finds no edited field and does not save again.
    setEditedField(false);
    if (!capsDB_) return false;
    if (VH_itemIsStringItem())
        return capsDB_->setValue(QV27T4W8_CLS_Value::valueWithString(stringValue()), itemName_);
    auto item = rangeItem();
    if (!item) return false;
    auto value = clampedValue(item, stringValue());
    const bool accepted = capsDB_->setValue(value, itemName_);
    // The field shows the value in its localised form even when the database refused it, replacing
    // the text as typed.
    setStringValue(item->localizeValue(value, sharedBundle()));
    return accepted;
}

void QV27T4W8_CLS_VHTextField::VH_onStepperAction(const platform::ObjectRef &) {
    // Saves typed text first, so the step starts from what was entered and not from the older
    // value.
    VH_saveCapsDB();
    auto item = rangeItem();
    auto s = stepper();
    if (!item || !item->value() || !s) return;
    // Only the sign of the stepper counts: with step 5 and 120 stored, up gives 125. Setting it
    // back to 0 lets the next click show its direction again.
    const std::int64_t d = s->doubleValue() > 0 ? item->step() : -item->step();
    s->setDoubleValue(0);
    // The next value stays in 64 bits; the item refuses it past a limit.
    std::int64_t next = 0;
    if (__builtin_add_overflow(item->value()->integerValue(), d, &next)) return;
    capsDB_->setValue(QV27T4W8_CLS_Value::valueWithLong(
                          next, VH_stringValueForDoubleValue(static_cast<double>(next))),
                      itemName_);
}
