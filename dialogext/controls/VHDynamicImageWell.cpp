/*
 * Derives a resource name from item names and their current values and shows the picture found
 * under that name. awakeFromNib registers with the CapsDB and does the first load. Later changes
 * arrive at onPSDItemValueChanged, which filters them by name before VH_loadCapsDB asks imageName
 * for a fresh name and looks the file up again.
 */
#include "controls/VHDynamicImageWell.h"

#include "controls/DebugToolTip.h"

#include <platform/view_resource.h>

namespace {
// The registration runs as a side effect of initializing this constant; the comma expression then
// yields true.
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_VHDynamicImageWell>("QV27T4W8_CLS_VHDynamicImageWell"), true);

// Name and value string of an item; absent parts as the log texts print them.
std::string namePart(const PSDItemPtr &item) { return item ? item->name() : "(null)"; }
std::string valuePart(const PSDItemPtr &item) {
    return item && item->value() ? item->value()->stringValue() : "(null)";
}
} // namespace

QV27T4W8_CLS_VHDynamicImageWell::QV27T4W8_CLS_VHDynamicImageWell() : capsDB_(sharedCapsDB()) {
    declareClass("QV27T4W8_CLS_VHDynamicImageWell");
    for (auto &a : boundAttributes()) addAttribute(a.key, a.set, a.get);
    const std::vector<std::pair<const char *, std::string *>> fields{
        {"itemName2", &itemName2_}, {"itemName3", &itemName3_}, {"prefix", &prefix_}};
    for (const auto &field : fields) {
        // The closures capture a pointer to the member, not the loop's pair, because the list is
        // gone when the constructor returns.
        std::string *target = field.second;
        addAttribute(
            field.first, [target](const platform::Value &v) { *target = v.toString(); },
            [target] { return platform::Value(*target); });
    }
}

void QV27T4W8_CLS_VHDynamicImageWell::awakeFromNib() {
    VH_assertUserDefinedRuntimeAttributes();
    VH_initView();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_VHDynamicImageWell>(),
                                 &QV27T4W8_CLS_VHDynamicImageWell::onPSDItemValueChanged, "onPSDItemValueChanged:");
    VH_loadCapsDB();
    QV27T4W8_CLS_DebugToolTip::addDebugToolTipToView(*this);
}

void QV27T4W8_CLS_VHDynamicImageWell::onPSDItemValueChanged(const PSDItemList &items) {
    // Unset second and third names are left out, so an empty string does not enter the filter on
    // their account.
    std::set<std::string> names{itemName_};
    if (!itemName2_.empty()) names.insert(itemName2_);
    if (!itemName3_.empty()) names.insert(itemName3_);
    if (containsPSDItemNames(items, names)) VH_loadCapsDB();
}

std::string QV27T4W8_CLS_VHDynamicImageWell::imageName() const {
    auto item = [this](const std::string &name) { return capsDB_ ? capsDB_->item(name) : nullptr; };
    const PSDItemPtr item1 = item(itemName_);
    std::string name = namePart(item1) + "_" + valuePart(item1);
    // The second name alone decides between two parts and six; a third name without a second is
    // ignored. Items A=1, B=2 and C=3 with prefix "p" give "p_A_1_B_2_C_3", and if the third is
    // not found the name ends in "_(null)_(null)".
    if (!itemName2_.empty()) {
        const PSDItemPtr item2 = item(itemName2_), item3 = item(itemName3_);
        name += "_" + namePart(item2) + "_" + valuePart(item2) + "_" + namePart(item3) + "_" + valuePart(item3);
    }
    return prefix_.empty() ? name : prefix_ + "_" + name;
}

void QV27T4W8_CLS_VHDynamicImageWell::VH_loadCapsDB() {
    auto bundle = sharedBundle();
    if (!bundle) return;
    // A missing image keeps the picture shown.
    const std::string path = platform::find_image_resource(*bundle, imageName());
    if (path.empty()) return;
    // A file that is found but gives no image also leaves the present picture in place.
    if (auto image = platform::Image::fromFile(path)) setImage(image);
}

bool QV27T4W8_CLS_VHDynamicImageWell::sendAction(const std::string &action, const platform::ObjectRef &target) {
    const bool result = platform::ImageView::sendAction(action, target);
    // Runs after the action has been sent and whatever its result, which is kept aside and
    // returned unchanged.
    VH_saveCapsDB();
    return result;
}
