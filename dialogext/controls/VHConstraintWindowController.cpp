/*
 * Builds a text from the shared CapsDB and puts it into the window's text view. initWithItemName
 * stores what is to be explained; loadWindow then loads the window and calls windowDidLoad, which
 * hands the result of explanationText to the view. The text grows in three levels: a paragraph for
 * an item or choice, a dashed line for an active constraint in it, and a sentence for an active
 * condition of that constraint. The wording comes from bundle templates whose $item, $sbj and $obj
 * marks are replaced.
 */
#include "controls/VHConstraintWindowController.h"

#include "controls/MORVLocalizer.h"

#include <platform/application.h>

const char QV27T4W8_CLS_VHConstraintWindowController::kWindowResource[] = "ConstraintInfoWindow";

namespace {
const char kReason[] = "balloon_reason";
const char kEqual[] = "balloon_condition_equal";
const char kNotEqual[] = "balloon_condition_notequal";

// The display text of a condition's value by the item's own rule.
std::string ownDisplayText(const ValuePtr &value, const PSDItemPtr &item, const BundlePtr &bundle) {
    // A localized text carried by the value wins over the item's rule. Without an item, the raw
    // string is looked up in the bundle.
    if (value->localizedValue()) return *value->localizedValue();
    return item ? item->localizeValue(value, bundle) : lookupText(value->stringValue(), bundle);
}
} // namespace

QV27T4W8_CLS_VHConstraintWindowController::QV27T4W8_CLS_VHConstraintWindowController() {
    declareClass("QV27T4W8_CLS_VHConstraintWindowController");
    // The view is held weakly, so textView() gives null before this attribute is set and after the
    // view is gone; VH_showText then does nothing.
    addAttribute(
        "textView", [this](const platform::Value &v) { textView_ = v.as<platform::TextView>(); },
        [this] { return platform::Value(textView()); });
}

std::shared_ptr<QV27T4W8_CLS_VHConstraintWindowController>
QV27T4W8_CLS_VHConstraintWindowController::initWithItemName(const std::string &itemName,
                                                           const std::optional<std::string> &keyword,
                                                           bool forceLocalize) {
    auto controller = std::make_shared<QV27T4W8_CLS_VHConstraintWindowController>();
    controller->itemName_ = itemName;
    controller->keyword_ = keyword;
    controller->forceLocalize_ = forceLocalize;
    return controller;
}

bool QV27T4W8_CLS_VHConstraintWindowController::loadWindow() {
    auto bundle = sharedBundle();
    // The qualified call is needed because this class's own loadWindow() hides the base one. On
    // failure windowDidLoad is not reached, so no text is computed.
    if (!bundle || !platform::WindowController::loadWindow(kWindowResource, *bundle)) return false;
    windowDidLoad();
    return true;
}

void QV27T4W8_CLS_VHConstraintWindowController::windowWillClose(platform::Window &) {
    // Ends the modal session with the window; otherwise a modal loop running for it would go on
    // after the window had closed.
    platform::Application::shared().stopModalWithCode(0);
}

void QV27T4W8_CLS_VHConstraintWindowController::VH_showText() {
    if (auto view = textView()) view->setString(explanationText());
}

std::string QV27T4W8_CLS_VHConstraintWindowController::explanationText() const {
    auto bundle = sharedBundle();
    // A keyword that is set replaces the whole search: its looked-up text is returned and the
    // CapsDB is not consulted.
    if (keyword_) return lookupText(*keyword_, bundle);
    auto db = sharedCapsDB();
    auto item = db ? db->item(itemName_) : nullptr;
    if (!item) return "";
    // A constraint on the item itself hides those on its choices, which are looked at just when
    // the item is free.
    if (item->isConstrained())
        return VH_reasonParagraphForItem(QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item),
                                         item->constraints(), *db, bundle, forceLocalize_);
    std::string text;
    // Each constrained choice gets its own paragraph, followed by a blank line, the last one
    // included. Other kinds of item leave the text empty.
    if (auto pickOne = std::dynamic_pointer_cast<QV27T4W8_CLS_PickOneItem>(item))
        for (const auto &element : pickOne->elementList())
            if (element->isConstrained())
                text += VH_reasonParagraphForItem(pickOne->localizeValue(element->value(), bundle),
                                                  element->constraints(), *db, bundle, forceLocalize_) +
                        "\n\n";
    return text;
}

std::string QV27T4W8_CLS_VHConstraintWindowController::VH_reasonParagraphForItem(
    const std::string &name, const std::vector<ConstraintPtr> &constraints, const QV27T4W8_CLS_CapsDB &capsDB,
    const BundlePtr &bundle, bool forceLocalize) {
    // The name goes in as it is: a "%" in it stays literal.
    std::string text = replaceAll(lookupText(kReason, bundle), "$item", name);
    const auto &items = capsDB.psdItemDict().dictionary();
    for (const auto &constraint : constraints) {
        // A constraint counts only while it is active for the current items. One that yields no
        // sentence adds no dash either.
        if (!constraint || !constraint->isActiveForItems(items)) continue;
        if (auto sentence = VH_reasonSentenceForConstraint(*constraint, items, capsDB, bundle, forceLocalize))
            text += "\n-" + *sentence;
    }
    return text;
}

// Joins the sentences of the active conditions, each led by a space, so that the caller's "\n-"
// turns into "- " at the line start. With no active condition the result is nullopt, not an empty
// string.
std::optional<std::string> QV27T4W8_CLS_VHConstraintWindowController::VH_reasonSentenceForConstraint(
    const QV27T4W8_CLS_Constraint &constraint, const PSDItemDictionary &psdItemDict, const QV27T4W8_CLS_CapsDB &capsDB,
    const BundlePtr &bundle, bool forceLocalize) {
    std::string text;
    for (const auto &condition : constraint.conditions()) {
        if (!condition || !condition->isActiveForItems(psdItemDict)) continue;
        auto item = capsDB.item(condition->name());
        const std::string subject = trimColons(QV27T4W8_CLS_MORVLocalizer::localizedShortNameForItem(item));
        // Stays empty for a condition without a value, so "$obj" then vanishes from the sentence.
        std::string object;
        if (condition->value())
            object = forceLocalize ? VH_localizeValue(condition->value(), condition->name(), bundle)
                                   : ownDisplayText(condition->value(), item, bundle);
        // The type of the condition picks the template: whatever is not a NotEqual gets the
        // wording for equal.
        const bool notEqual = dynamic_cast<const QV27T4W8_CLS_NotEqual *>(condition.get()) != nullptr;
        std::string sentence = lookupText(notEqual ? kNotEqual : kEqual, bundle);
        // Replacements are literal, so a "$obj" inside the subject is filled too, as the template order has it.
        sentence = replaceAll(sentence, "$sbj", subject);
        sentence = replaceAll(sentence, "$obj", object);
        // With a template "$sbj is $obj", subject "Duplex" and object "Off", this appends " Duplex
        // is Off".
        text += " " + sentence;
    }
    if (text.empty()) return std::nullopt;
    return text;
}

std::string QV27T4W8_CLS_VHConstraintWindowController::VH_localizeValue(const ValuePtr &value,
                                                                       const std::string &itemName,
                                                                       const BundlePtr &bundle) {
    if (!value) return "";
    // Item "Duplex" with value "None" is looked up as "Duplex_None" first. Getting the key itself
    // back counts as a miss, and "None" is looked up instead.
    const std::string key = itemName + "_" + value->stringValue();
    const std::string text = lookupText(key, bundle);
    return text == key ? lookupText(value->stringValue(), bundle) : text;
}
