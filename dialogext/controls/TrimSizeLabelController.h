// Fills a text field, once at start-up, with the localised text of one
// item's value.
#ifndef DIALOGEXT_TRIM_SIZE_LABEL_CONTROLLER_H
#define DIALOGEXT_TRIM_SIZE_LABEL_CONTROLLER_H

#include "controls/VHViewIF.h"

#include <platform/controls.h>

class DIALOGEXT_API QV27T4W8_CLS_TrimSizeLabelController : public platform::Object {
  public:
    QV27T4W8_CLS_TrimSizeLabelController();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    std::shared_ptr<platform::TextField> label() const { return label_.lock(); }
    void awakeFromNib() override;
    void initView();

  private:
    std::string itemName_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
    std::weak_ptr<platform::TextField> label_;
};

#endif // DIALOGEXT_TRIM_SIZE_LABEL_CONTROLLER_H
