#include "controls/SwitchViewController.h"

#include "model/Metadata.h"

QV27T4W8_CLS_SwitchViewController::~QV27T4W8_CLS_SwitchViewController() = default;

void QV27T4W8_CLS_SwitchViewController::awakeFromNib() {
    auto db = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (db)
        db->addItemObserver(shared_from_this(), &QV27T4W8_CLS_SwitchViewController::VH_onPSDItemValueChanged,
                            "VH_onPSDItemValueChanged:");
}

void QV27T4W8_CLS_SwitchViewController::VH_onPSDItemValueChanged(const PSDItemList &items) {
    if (onChange_) onChange_(items);
}
