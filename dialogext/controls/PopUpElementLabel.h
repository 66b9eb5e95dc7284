// Appends, once at start-up, the display text of one item's value to the
// title of one pop-up entry.
#ifndef DIALOGEXT_POP_UP_ELEMENT_LABEL_H
#define DIALOGEXT_POP_UP_ELEMENT_LABEL_H

#include "controls/VHPopUpButton.h"

class DIALOGEXT_API QV27T4W8_CLS_PopUpElementLabel : public platform::Object {
  public:
    QV27T4W8_CLS_PopUpElementLabel();
    std::shared_ptr<QV27T4W8_CLS_VHPopUpButton> popUpButton() const { return popUpButton_.lock(); }
    // Makes sure the pop-up's menu exists, then retitles the entry.
    void awakeFromNib() override;
    void VH_replaceLabel();

  private:
    std::weak_ptr<QV27T4W8_CLS_VHPopUpButton> popUpButton_;
    std::string psdItemName_;
    std::string elementName_;
};

#endif // DIALOGEXT_POP_UP_ELEMENT_LABEL_H
