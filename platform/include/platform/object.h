// The dynamic object layer the dialog's classes stand on: values passed by
// name, attributes set and read by name, methods called by name, protocols
// and classes looked up by name, and weak references.
#ifndef PLATFORM_OBJECT_H
#define PLATFORM_OBJECT_H

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class Object;
using ObjectRef = std::shared_ptr<Object>;
using WeakObject = std::weak_ptr<Object>;

class Value;
using ValueList = std::vector<Value>;

// One value handed to an attribute, a method or a collection: nothing, a
// flag, a number, a text, a colour, a geometry, an object or a list.
class Value {
  public:
    enum class Kind { None, Bool, Integer, Real, String, Color, Point, Size, Rect, Object, List };

    Value() = default;
    Value(bool b) : data_(b) {}
    Value(int i) : data_(static_cast<long long>(i)) {}
    Value(long i) : data_(static_cast<long long>(i)) {}
    Value(long long i) : data_(i) {}
    Value(double d) : data_(d) {}
    Value(const char *s) : data_(std::string(s)) {}
    Value(std::string s) : data_(std::move(s)) {}
    Value(Color c) : data_(c) {}
    Value(Point p) : data_(p) {}
    Value(Size s) : data_(s) {}
    Value(Rect r) : data_(r) {}
    template <class T> Value(std::shared_ptr<T> object) : data_(ObjectRef(std::move(object))) {}
    Value(ValueList list) : data_(std::move(list)) {}

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    bool isNone() const { return kind() == Kind::None; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real || kind() == Kind::Bool; }

    // Readings in the other kinds: numbers and flags convert to each other,
    // a text reads as its leading number; anything else reads as 0, "" or
    // nothing.
    bool toBool() const;
    long long toInteger() const;
    double toReal() const;
    std::string toString() const;
    Color toColor() const;
    Point toPoint() const;
    Size toSize() const;
    Rect toRect() const;
    ObjectRef toObject() const;
    const ValueList &toList() const;
    template <class T> std::shared_ptr<T> as() const { return std::dynamic_pointer_cast<T>(toObject()); }

    bool operator==(const Value &other) const { return data_ == other.data_; }
    bool operator!=(const Value &other) const { return !(*this == other); }

  private:
    std::variant<std::monostate, bool, long long, double, std::string, Color, Point, Size, Rect, ObjectRef,
                 ValueList>
        data_;
};

// The order of two values for sorting: numbers by number, texts by their
// bytes, objects by their description; values of different kinds by kind.
int compare_values(const Value &a, const Value &b);

// The base of every object the view resources and the dialog create. A
// class names itself in its constructor (declareClass), so the exact class
// and every base class are known by name; attributes and methods are
// registered by name in the constructor and found by name later.
class Object : public std::enable_shared_from_this<Object> {
  public:
    using Method = std::function<Value(const Value &)>;
    using Setter = std::function<void(const Value &)>;
    using Getter = std::function<Value()>;

    Object();
    virtual ~Object();
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    // The exact class name, and whether the object is of a class or one of
    // its subclasses.
    const std::string &className() const { return classes_.back(); }
    bool isKindOfClass(const std::string &name) const;
    bool conformsTo(const std::string &protocol) const;

    // Methods by name; perform answers nothing for a method the object
    // lacks (callers ask respondsTo first).
    bool respondsTo(const std::string &selector) const;
    Value perform(const std::string &selector, const Value &argument = Value());

    // Attributes by name. setValue answers false for a name the object has
    // no attribute of and changes nothing then.
    bool hasAttribute(const std::string &key) const;
    bool setValue(const std::string &key, const Value &value);
    Value valueForKey(const std::string &key) const;

    // Sent once by the view-resource loader after every object of the
    // resource exists and all attributes and outlets are set.
    virtual void awakeFromNib() {}

    // A child object nested in this one in a view resource (a sub-view, a
    // menu entry, a table column, a cell); false when this class holds no
    // such child.
    virtual bool addResourceChild(const ObjectRef &child);

    // A short text naming the object, for messages and sorting.
    virtual std::string description() const;

    template <class T> std::shared_ptr<T> self() { return std::dynamic_pointer_cast<T>(shared_from_this()); }

  protected:
    void declareClass(std::string name) { classes_.push_back(std::move(name)); }
    void declareProtocol(std::string name) { protocols_.push_back(std::move(name)); }
    void addMethod(const std::string &selector, Method method);
    void addAttribute(const std::string &key, Setter set, Getter get);

  private:
    struct Attribute {
        Setter set;
        Getter get;
    };
    std::vector<std::string> classes_;
    std::vector<std::string> protocols_;
    std::unordered_map<std::string, Method> methods_;
    std::unordered_map<std::string, Attribute> attributes_;
};

// An object that stores any key given to it: the dictionaries that array
// controllers and tables hold.
class Dictionary : public Object {
  public:
    Dictionary();
    static std::shared_ptr<Dictionary> make(std::vector<std::pair<std::string, Value>> entries = {});
    void set(const std::string &key, const Value &value);
    Value get(const std::string &key) const;
    const std::vector<std::pair<std::string, Value>> &entries() const { return entries_; }

  private:
    std::vector<std::pair<std::string, Value>> entries_;
};

// Classes by name: the view-resource loader creates objects through this
// registry, and the dialog registers its own classes in it. The platform's
// classes are always registered.
using ObjectFactory = std::function<ObjectRef()>;
void register_class(const std::string &name, ObjectFactory factory);
template <class T> void register_class(const std::string &name) {
    register_class(name, [] { return ObjectRef(std::make_shared<T>()); });
}
bool class_exists(const std::string &name);
// A new object of the named class, or nothing for an unknown name.
ObjectRef create_object(const std::string &name);

} // namespace platform

#endif // PLATFORM_OBJECT_H
