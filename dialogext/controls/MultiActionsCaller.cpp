/*
 * Stores numbered target and method pairs set through attributes, and performs them in order when
 * callActions: arrives.
 */
#include "controls/MultiActionsCaller.h"

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_MultiActionsCaller>("QV27T4W8_CLS_MultiActionsCaller"), true);
}

QV27T4W8_CLS_MultiActionsCaller::QV27T4W8_CLS_MultiActionsCaller() {
    declareClass("QV27T4W8_CLS_MultiActionsCaller");
    for (int i = 0; i < kPairCount; ++i) {
        const std::string n = std::to_string(i + 1);
        // Attribute names count from 1 and the arrays from 0, so "target1" fills slot 0. Targets
        // are held weakly and must be kept alive elsewhere.
        addAttribute("target" + n, [this, i](const platform::Value &v) { targets_[i] = v.toObject(); },
                     [this, i] { return platform::Value(targets_[i].lock()); });
        addAttribute("action" + n, [this, i](const platform::Value &v) { actions_[i] = v.toString(); },
                     [this, i] { return platform::Value(actions_[i]); });
    }
    addMethod("callActions:", [this](const platform::Value &sender) {
        callActions(sender);
        return platform::Value();
    });
}

void QV27T4W8_CLS_MultiActionsCaller::callActions(const platform::Value &) {
    for (int i = 0; i < kPairCount; ++i) {
        auto target = targets_[i].lock();
        // A destroyed target ends the run just as an unset one does: with slots 1, 2 and 4 filled,
        // slot 4 is not reached. A live target that lacks the method is merely passed over.
        if (!target) return;
        if (!actions_[i].empty() && target->respondsTo(actions_[i])) target->perform(actions_[i]);
    }
}
