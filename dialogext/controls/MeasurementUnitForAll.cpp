/*
 * Writes one measurement unit to the items named by the views inside this container. Each of the
 * three actions builds its unit value and hands it to setForAll, which walks the sub-views for
 * item names and writes the value to the shared database under each name. The names are collected
 * afresh on each action, so views added later are included.
 */
#include "controls/MeasurementUnitForAll.h"

#include "controls/VHViewIF.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_MeasurementUnitForAll>(
                              "QV27T4W8_CLS_MeasurementUnitForAll"),
                          true);
} // namespace

QV27T4W8_CLS_MeasurementUnitForAll::QV27T4W8_CLS_MeasurementUnitForAll() {
    declareClass("QV27T4W8_CLS_MeasurementUnitForAll");
    const std::pair<const char *,
                    void (QV27T4W8_CLS_MeasurementUnitForAll::*)(const platform::ObjectRef &)>
        actions[] = {{"mmForAll:", &QV27T4W8_CLS_MeasurementUnitForAll::mmForAll},
                     {"inchForAll:", &QV27T4W8_CLS_MeasurementUnitForAll::inchForAll},
                     {"pointForAll:", &QV27T4W8_CLS_MeasurementUnitForAll::pointForAll}};
    for (const auto &action : actions) {
        // The member pointer is copied into the lambda because the actions table is local and gone
        // once the constructor returns.
        auto operation = action.second;
        addMethod(action.first, [this, operation](const platform::Value &sender) {
            (this->*operation)(sender.toObject());
            return platform::Value();
        });
    }
}

void QV27T4W8_CLS_MeasurementUnitForAll::mmForAll(const platform::ObjectRef &) {
    setForAll(QV27T4W8_CLS_Value::valueWithString("mm"));
}

void QV27T4W8_CLS_MeasurementUnitForAll::inchForAll(const platform::ObjectRef &) {
    setForAll(QV27T4W8_CLS_Value::valueWithString("inch"));
}

void QV27T4W8_CLS_MeasurementUnitForAll::pointForAll(const platform::ObjectRef &) {
    setForAll(QV27T4W8_CLS_Value::valueWithString("point"));
}

void QV27T4W8_CLS_MeasurementUnitForAll::setForAll(const ValuePtr &value) {
    auto db = sharedCapsDB();
    if (!db) return;
    // The walk starts at the sub-views, so an item name on the container itself is not considered.
    // The list of names is complete before the first write.
    for (const auto &name : VH_collectItemNamesRecursively(subviews()))
        db->setValue(value, name);
}

std::vector<std::string> QV27T4W8_CLS_MeasurementUnitForAll::VH_collectItemNamesRecursively(
    const std::vector<std::shared_ptr<platform::View>> &views) {
    std::vector<std::string> names;
    for (const auto &view : views) {
        auto *bound = dynamic_cast<VHViewIF *>(view.get());
        std::string name;
        // A view of the VHViewIF kind gives its name directly; another view is asked by method
        // name, and one that answers neither way adds no name of its own.
        if (bound)
            name = bound->itemName();
        else if (view->respondsTo("itemName"))
            name = view->perform("itemName").toString();
        if (!name.empty()) names.push_back(name);
        auto inner = VH_collectItemNamesRecursively(view->subviews());
        // A view's name precedes those of its descendants: "x" holding an unnamed view with "y",
        // followed by a sibling "z", gives x, y, z. Duplicates stay in the list and are written
        // again.
        names.insert(names.end(), inner.begin(), inner.end());
    }
    return names;
}
