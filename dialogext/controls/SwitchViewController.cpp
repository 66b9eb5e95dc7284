/*
 * Swaps the view inside a container whenever a watched database item takes a new value.
 * awakeFromNib registers the observer and initView loads the first view; after that each batch
 * goes through VH_onPSDItemValueChanged, which may ask the present view for consent before
 * VH_switchViewWithNibName replaces it. currentValue_ is the value last acted on: changes are
 * measured against it, and it is written back when the view refuses to close.
 */
#include "controls/SwitchViewController.h"

#include "model/Metadata.h"

#include <platform/bundle.h>

#include <algorithm>
#include <vector>

namespace {
const bool kRegistered =
    (platform::register_class<QV27T4W8_CLS_SwitchViewController>("QV27T4W8_CLS_SwitchViewController"), true);

std::string valueText(const ValuePtr &value) { return value ? value->stringValue() : std::string(); }

// Compares by text. Two absent values are equal, but an absent value and an empty one are not.
bool sameValue(const ValuePtr &a, const ValuePtr &b) {
    if (!a || !b) return !a && !b;
    return a->stringValue() == b->stringValue();
}

// The closure holds a reference to the slot, not a copy, so the slot must live as long as the
// attribute. The slots passed in are members of the object that owns the attributes.
platform::Object::Setter viewSetter(std::weak_ptr<platform::View> &slot) {
    return [&slot](const platform::Value &v) { slot = v.as<platform::View>(); };
}
platform::Object::Getter viewGetter(const std::weak_ptr<platform::View> &slot) {
    return [&slot] { return platform::Value(slot.lock()); };
}
} // namespace

QV27T4W8_CLS_SwitchViewController::QV27T4W8_CLS_SwitchViewController() {
    declareClass("QV27T4W8_CLS_SwitchViewController");
    addAttribute("view", viewSetter(view_), viewGetter(view_));
    addAttribute("itemName", [this](const platform::Value &v) { itemName_ = v.toString(); },
                 [this] { return platform::Value(itemName_); });
    addAttribute("hasLabel", [this](const platform::Value &v) { hasLabel_ = flagOf(v); },
                 [this] { return platform::Value(hasLabel_); });
    addAttribute("targetItem", [this](const platform::Value &v) { targetItem_ = v.toString(); },
                 [this] { return platform::Value(targetItem_); });
    addAttribute("prefix", [this](const platform::Value &v) { prefix_ = v.toString(); },
                 [this] { return platform::Value(prefix_); });
    addAttribute("closeCheck", [this](const platform::Value &v) { closeCheck_ = flagOf(v); },
                 [this] { return platform::Value(closeCheck_); });
    addAttribute("preKeyView", viewSetter(preKeyView_), viewGetter(preKeyView_));
    addAttribute("nextKeyView", viewSetter(nextKeyView_), viewGetter(nextKeyView_));
}

QV27T4W8_CLS_SwitchViewController::~QV27T4W8_CLS_SwitchViewController() = default;

void QV27T4W8_CLS_SwitchViewController::awakeFromNib() {
    capsDB_ = QV27T4W8_CLS_Metadata::sharedInstance()->capsDB();
    if (capsDB_)
        capsDB_->addItemObserver(self<QV27T4W8_CLS_SwitchViewController>(),
                                 &QV27T4W8_CLS_SwitchViewController::VH_onPSDItemValueChanged,
                                 "VH_onPSDItemValueChanged:");
    initView();
}

void QV27T4W8_CLS_SwitchViewController::initView() {
    PSDItemPtr item = capsDB_ ? capsDB_->item(targetItem_) : nullptr;
    // Without the target item nothing is loaded and currentValue_ stays null, so the first batch
    // that brings a value counts as a change.
    if (!item) return;
    VH_switchViewWithNibName(prefix_ + valueText(item->value()));
    currentValue_ = item->value();
}

void QV27T4W8_CLS_SwitchViewController::VH_onPSDItemValueChanged(const PSDItemList &items) {
    if (onChange_) onChange_(items);
    auto it = std::find_if(items.begin(), items.end(),
                           [this](const PSDItemPtr &item) { return item && item->name() == targetItem_; });
    if (it == items.end()) return;
    const ValuePtr value = (*it)->value();
    // This ends the batch caused by a refused change: the value written back equals currentValue_,
    // so the view is not asked again.
    if (sameValue(value, currentValue_)) return;
    auto container = view_.lock();
    // Consent is sought only with closeCheck set and a live container. On refusal currentValue_ is
    // left alone, since it is the value to restore.
    if (closeCheck_ && container && !VH_shouldCloseView(*container)) {
        // The restoring write comes back as a batch that step 2 ends.
        if (capsDB_ && currentValue_) capsDB_->setValue(currentValue_, targetItem_);
        return;
    }
    const std::string name = prefix_ + valueText(value);
    // Different values can lead to one name: an absent and an empty value both give the bare
    // prefix. The view already shown is then kept, not loaded again.
    if (viewController_ && viewController_->nibName() == name) return;
    VH_switchViewWithNibName(name);
    currentValue_ = value;
}

// The checks that can fail come before the first change, so a false result leaves the old view,
// its controller and the key chain untouched.
bool QV27T4W8_CLS_SwitchViewController::VH_switchViewWithNibName(const std::string &name) {
    auto bundle = QV27T4W8_CLS_Metadata::sharedInstance()->bundle();
    if (!bundle || !bundle->pathForResource(name, platform::kViewResourceType)) return false;
    auto controller = std::make_shared<platform::ViewController>();
    if (!controller->loadView(name, *bundle) || !controller->view()) return false;
    viewController_ = controller;
    auto loaded = controller->view();
    if (auto container = view_.lock()) {
        // Loops over a copy, because removing a view can change the container's own list.
        for (const auto &sub : std::vector<std::shared_ptr<platform::View>>(container->subviews()))
            sub->removeFromSuperview();
        container->setSubviews({loaded});
    }
    std::shared_ptr<platform::View> last;
    if (auto first = loaded->nextKeyView()) {
        if (auto pre = preKeyView_.lock()) pre->setNextKeyView(first);
        std::vector<platform::View *> passed;
        last = loaded;
        // Finds the end of the new view's key chain, even if it is a ring. For loaded, A, B and
        // back to loaded, passed holds loaded and A when last is B; the next view is already in
        // passed, so the walk stops at B.
        for (;;) {
            auto next = last->nextKeyView();
            if (!next || std::find(passed.begin(), passed.end(), next.get()) != passed.end()) break;
            passed.push_back(last.get());
            last = next;
        }
    } else {
        // A view without a chain of its own is bypassed: the preceding view is linked straight to
        // the following one.
        last = preKeyView_.lock();
    }
    if (last) last->setNextKeyView(nextKeyView_.lock());
    return true;
}

bool QV27T4W8_CLS_SwitchViewController::VH_shouldCloseView(const platform::View &view) {
    bool answer = true;
    for (const auto &sub : view.subviews()) {
        // The recursive call stands left of &&, so it runs even when answer is already false.
        // Nested controls are asked before the view that holds them.
        answer = VH_shouldCloseView(*sub) && answer;
        auto *bound = dynamic_cast<VHViewIF *>(sub.get());
        if (bound && bound->respondsToShouldCloseSuperView()) answer = bound->shouldCloseSuperView() && answer;
    }
    return answer;
}
