// The platform's classes as view resources name them.
#include <map>

#include "platform/application.h"
#include "platform/table.h"
#include "platform/view_resource.h"

namespace platform {

namespace {

// The returned callable makes a new T on each call, so two views of one class never share an
// object. The lambda captures nothing and can be stored for as long as needed. T must be
// constructible without arguments and its shared pointer must convert to ObjectRef.
template <class T> std::function<ObjectRef()> factory() {
    return [] { return ObjectRef(std::make_shared<T>()); };
}

} // namespace

// Fills the caller's map and constructs no object itself. Assignment through operator[] replaces
// an entry already held under the same key and leaves other keys alone, so whichever registration
// runs last for a name wins.
void add_platform_classes(std::map<std::string, std::function<ObjectRef()>> &f) {
    f["Object"] = factory<Object>();
    f["Dictionary"] = factory<Dictionary>();
    f["View"] = factory<View>();
    f["Window"] = factory<Window>();
    f["Control"] = factory<Control>();
    f["Button"] = factory<Button>();
    f["ButtonCell"] = factory<ButtonCell>();
    f["Box"] = factory<Box>();
    f["TextField"] = factory<TextField>();
    f["SecureTextField"] = factory<SecureTextField>();
    f["ComboBox"] = factory<ComboBox>();
    f["Menu"] = factory<Menu>();
    f["MenuItem"] = factory<MenuItem>();
    f["PopUpButton"] = factory<PopUpButton>();
    f["Matrix"] = factory<Matrix>();
    f["ImageView"] = factory<ImageView>();
    f["Stepper"] = factory<Stepper>();
    f["TabView"] = factory<TabView>();
    f["TabViewItem"] = factory<TabViewItem>();
    f["TextView"] = factory<TextView>();
    f["ClipView"] = factory<ClipView>();
    f["ScrollView"] = factory<ScrollView>();
    f["TextCell"] = factory<TextCell>();
    f["TableColumn"] = factory<TableColumn>();
    f["TableView"] = factory<TableView>();
    f["OutlineView"] = factory<OutlineView>();
    f["ArrayController"] = factory<ArrayController>();
    f["ViewController"] = factory<ViewController>();
    f["WindowController"] = factory<WindowController>();
}

} // namespace platform
