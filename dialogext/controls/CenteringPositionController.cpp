#include "controls/CenteringPositionController.h"

#include "controls/VHViewIF.h"

namespace {
const bool kRegistered = (platform::register_class<QV27T4W8_CLS_CenteringPositionController>(
                              "QV27T4W8_CLS_CenteringPositionController"),
                          true);
} // namespace

QV27T4W8_CLS_CenteringPositionController::QV27T4W8_CLS_CenteringPositionController() {
    declareClass("QV27T4W8_CLS_CenteringPositionController");
    for (const char *unit : {"Mm", "Inch", "Point"}) {
        addMethod(std::string("centeringPositionButton") + unit + ":",
                  [this, unit](const platform::Value &) {
                      clearPair(unit);
                      return platform::Value();
                  });
    }
}

void QV27T4W8_CLS_CenteringPositionController::clearPosition(const std::string &itemName) {
    auto db = sharedCapsDB();
    if (itemName.empty() || !db) return;
    db->setValue(QV27T4W8_CLS_Value::valueWithInteger(0), itemName);
}

void QV27T4W8_CLS_CenteringPositionController::clearPair(const char *unit) {
    std::string suffix = unit;
    suffix[0] = static_cast<char>(suffix[0] - 'A' + 'a');
    clearPosition("pwmk_positionx_" + suffix);
    clearPosition("pwmk_positiony_" + suffix);
}

void QV27T4W8_CLS_CenteringPositionController::centeringPositionButtonMm(
    const platform::ObjectRef &) {
    clearPair("Mm");
}
void QV27T4W8_CLS_CenteringPositionController::centeringPositionButtonInch(
    const platform::ObjectRef &) {
    clearPair("Inch");
}
void QV27T4W8_CLS_CenteringPositionController::centeringPositionButtonPoint(
    const platform::ObjectRef &) {
    clearPair("Point");
}
