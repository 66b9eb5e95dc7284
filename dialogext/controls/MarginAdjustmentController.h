// Keeps an image-key item in step with the signs of two margin items.
#ifndef DIALOGEXT_MARGIN_ADJUSTMENT_CONTROLLER_H
#define DIALOGEXT_MARGIN_ADJUSTMENT_CONTROLLER_H

#include "controls/VHViewIF.h"

class DIALOGEXT_API QV27T4W8_CLS_MarginAdjustmentController : public platform::Object {
  public:
    QV27T4W8_CLS_MarginAdjustmentController();
    const std::shared_ptr<QV27T4W8_CLS_CapsDB> &capsDB() const { return capsDB_; }
    void awakeFromNib() override;
    void onPSDItemValueChanged(const PSDItemList &items);
    // The signs of the two items' values, horizontal first ("+-", "00", ...).
    ValuePtr VH_imageValueWithHorizontalItemName(const std::string &horizontal,
                                                 const std::string &vertical) const;
    static std::string VH_signWithDouble(double value);

  private:
    void writeImageKey();

    std::string horizontal_;
    std::string vertical_;
    std::string imageName_;
    std::shared_ptr<QV27T4W8_CLS_CapsDB> capsDB_;
};

#endif // DIALOGEXT_MARGIN_ADJUSTMENT_CONTROLLER_H
