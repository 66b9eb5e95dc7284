// Fans one control action out to up to nine target/method pairs.
#ifndef DIALOGEXT_MULTI_ACTIONS_CALLER_H
#define DIALOGEXT_MULTI_ACTIONS_CALLER_H

#include "model/dialogext_export.h"

#include <platform/object.h>

#include <array>
#include <string>

class DIALOGEXT_API QV27T4W8_CLS_MultiActionsCaller : public platform::Object {
  public:
    static constexpr int kPairCount = 9;
    QV27T4W8_CLS_MultiActionsCaller();
    // Calls the pairs in order up to the first unset target; an empty
    // method is skipped. The sender is not passed on.
    void callActions(const platform::Value &sender);

  private:
    std::array<platform::WeakObject, kPairCount> targets_;
    std::array<std::string, kPairCount> actions_;
};

#endif // DIALOGEXT_MULTI_ACTIONS_CALLER_H
