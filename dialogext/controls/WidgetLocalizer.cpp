/*
 * Translates the text of the objects linked through its numbered attributes when VH_initView is
 * called, using each object's present text as the lookup key.
 */
#include "controls/WidgetLocalizer.h"

#include "controls/VHViewIF.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_WidgetLocalizer>("QV27T4W8_CLS_WidgetLocalizer"), true);
} // namespace

QV27T4W8_CLS_WidgetLocalizer::QV27T4W8_CLS_WidgetLocalizer() {
    declareClass("QV27T4W8_CLS_WidgetLocalizer");
    for (int i = 0; i < kObjectCount; ++i)
        addAttribute(
            "localizeObject" + std::to_string(i + 1),
            [this, i](const platform::Value &v) { objects_[i] = v.toObject(); },
            [this, i] { return platform::Value(objects_[i].lock()); });
}

void QV27T4W8_CLS_WidgetLocalizer::VH_initView() {
    // The links are weak, so an unset or destroyed object arrives as null and is skipped.
    for (auto &object : objects_) localizeByClass(object.lock());
}

void QV27T4W8_CLS_WidgetLocalizer::localizeByClass(const platform::ObjectRef &object) {
    if (!object) return;
    // Only the first attribute the object has is translated, so the order decides; an object with
    // none of them stays unchanged.
    for (const char *key : {"title", "label", "stringValue"}) {
        if (!object->hasAttribute(key)) continue;
        object->setValue(key, platform::Value(localize(object->valueForKey(key).toString())));
        return;
    }
}

std::string QV27T4W8_CLS_WidgetLocalizer::localize(const std::string &text) const { return lookupText(text); }
