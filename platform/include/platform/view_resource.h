// View resources: the project's own XML view files, loaded into objects,
// and the view and window controllers that load them by name.
//
//   <views>
//     <owner><outlet name="view" ref="root"/></owner>
//     <object class="View" id="root" frame="0 0 400 300">
//       <object class="Button" id="ok">
//         <attribute name="title" type="string">OK</attribute>
//         <action selector="save:" target="owner"/>
//       </object>
//     </object>
//   </views>
//
// Attribute types: string, integer, real, bool, color ("r g b a"), point
// ("x y"), size ("w h"), rect ("x y w h"), nil. A nested object becomes a
// child of the object it is in (a sub-view, a window's content view, a menu
// entry, a cell, a column). Outlets and action targets name an object's id
// or "owner".
#ifndef PLATFORM_VIEW_RESOURCE_H
#define PLATFORM_VIEW_RESOURCE_H

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/resource_name.h"
#include "platform/view.h"

namespace platform {

class Bundle;

// The type (file extension) of view resources in a bundle.
extern const char kViewResourceType[];

// The path of the regular file name.type in a directory, or "" when the
// name is not plain or there is no such file.
std::string find_resource(const std::string &directory, const std::string &name, const std::string &type);
// The path of an image resource of a bundle with that base name and any
// image type, or "" (plain names only).
std::string find_image_resource(const Bundle &bundle, const std::string &name);

struct ViewResource {
    bool ok = false;
    // What went wrong, naming the file and, where known, the line.
    std::string error;
    std::vector<ObjectRef> topLevelObjects;
    std::vector<std::pair<std::string, ObjectRef>> objectsById;
    ObjectRef object(const std::string &id) const;
};

// Loads a view file: creates every object in document order, sets their
// attributes, outlets and actions and the owner's outlets, then sends
// awakeFromNib once to each object in document order. A file that cannot
// be read or parsed, an unknown class or attribute, a reference to no
// object, or a value of the wrong form loads nothing.
ViewResource load_view_resource(const std::string &path, const ObjectRef &owner);
// The same from the text of a view file; name stands for its path in errors.
ViewResource load_view_resource_text(const std::string &text, const std::string &name, const ObjectRef &owner);

// Loads a named view resource from a bundle's resource directory and owns
// what it holds; the resource's owner outlet "view" sets the view.
class ViewController : public Object {
  public:
    ViewController();
    bool loadView(const std::string &name, const std::string &resourceDirectory);
    bool loadView(const std::string &name, const Bundle &bundle);
    const std::string &nibName() const { return name_; }
    std::shared_ptr<View> view() const { return view_; }
    void setView(const std::shared_ptr<View> &view) { view_ = view; }
    const std::string &error() const { return error_; }
    const std::vector<ObjectRef> &topLevelObjects() const { return objects_; }

  private:
    std::string name_;
    std::shared_ptr<View> view_;
    std::string error_;
    std::vector<ObjectRef> objects_;
};

// Loads a named window resource; its owner outlet "window" sets the window
// (else the first top-level window is taken).
class WindowController : public Object {
  public:
    WindowController();
    bool loadWindow(const std::string &name, const std::string &resourceDirectory);
    bool loadWindow(const std::string &name, const Bundle &bundle);
    const std::string &windowNibName() const { return name_; }
    std::shared_ptr<Window> window() const { return window_; }
    void setWindow(const std::shared_ptr<Window> &window) { window_ = window; }
    const std::string &error() const { return error_; }
    const std::vector<ObjectRef> &topLevelObjects() const { return objects_; }

  private:
    std::string name_;
    std::shared_ptr<Window> window_;
    std::string error_;
    std::vector<ObjectRef> objects_;
};

} // namespace platform

#endif // PLATFORM_VIEW_RESOURCE_H
