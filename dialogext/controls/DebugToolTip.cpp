#include "controls/DebugToolTip.h"

const std::shared_ptr<QV27T4W8_CLS_DebugToolTip> &QV27T4W8_CLS_DebugToolTip::sharedInstance() {
    static const auto instance = std::make_shared<QV27T4W8_CLS_DebugToolTip>();
    return instance;
}

void QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(platform::View &) { sharedInstance(); }
