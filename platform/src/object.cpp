/*
 * Implements a dynamic value type, objects that answer to names at run time, and a registry that
 * makes objects by class name. Conversions of a Value do not fail: a kind that has no sensible
 * reading yields zero, empty or null. An Object keeps methods and attributes in maps of callables,
 * and addAttribute() also publishes accessors as methods, so perform() and setValue() reach the
 * same setter. Dictionary builds on this by turning each new key into an attribute. The registry
 * is shared by the whole process and guarded by one mutex.
 */
#include "platform/object.h"
#include "platform/machine_text.h"

#include <cstdlib>
#include <locale>
#include <map>
#include <mutex>
#include <sstream>

namespace platform {

// The platform's own classes, by name (classes.cpp).
void add_platform_classes(std::map<std::string, std::function<ObjectRef()>> &factories);

namespace {

// toList() returns a reference, so the empty answer needs an object that outlives the call.
const ValueList kEmptyList;

template <class... F> struct Overload : F... { using F::operator()...; };
template <class... F> Overload(F...) -> Overload<F...>;

} // namespace

bool Value::toBool() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_);
    case Kind::Integer: return std::get<long long>(data_) != 0;
    case Kind::Real: return std::get<double>(data_) != 0;
    // The words match by exact case, so "Yes" is false; otherwise a leading non-zero integer
    // counts, as in "12abc".
    case Kind::String: {
        const std::string &s = std::get<std::string>(data_);
        return s == "yes" || s == "YES" || s == "true" || toInteger() != 0;
    }
    case Kind::Object: return std::get<ObjectRef>(data_) != nullptr;
    default: return false;
    }
}

long long Value::toInteger() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Integer: return std::get<long long>(data_);
    case Kind::Real: {
        const double d = std::get<double>(data_);
        // Only NaN differs from itself. It is caught here because converting it to an integer is
        // undefined.
        if (!(d == d)) return 0;
        // The bounds lie just inside the range of long long (about 9.223e18), since casting a
        // double beyond that range is undefined. Larger magnitudes saturate.
        if (d >= 9.2e18) return INT64_MAX;
        if (d <= -9.2e18) return INT64_MIN;
        return static_cast<long long>(d);
    }
    // Reads the leading number only: "42px" gives 42, "abc" gives 0, and overflow stops at the
    // limits of long long.
    case Kind::String: return std::strtoll(std::get<std::string>(data_).c_str(), nullptr, 10);
    default: return 0;
    }
}

double Value::toReal() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_) ? 1 : 0;
    case Kind::Integer: return static_cast<double>(std::get<long long>(data_));
    case Kind::Real: return std::get<double>(data_);
    case Kind::String: return strtod_c(std::get<std::string>(data_).c_str());
    default: return 0;
    }
}

std::string Value::toString() const {
    switch (kind()) {
    case Kind::Bool: return std::get<bool>(data_) ? "1" : "0";
    case Kind::Integer: return std::to_string(std::get<long long>(data_));
    case Kind::Real: {
        std::ostringstream out;
        // Keeps "." as the decimal point whatever the global locale is. The stream's default
        // precision leaves six significant digits, so 1234567.0 becomes "1.23457e+06".
        out.imbue(std::locale::classic());
        out << std::get<double>(data_);
        return out.str();
    }
    case Kind::String: return std::get<std::string>(data_);
    case Kind::Object: {
        const ObjectRef &o = std::get<ObjectRef>(data_);
        return o ? o->description() : std::string();
    }
    default: return std::string();
    }
}

Color Value::toColor() const { return kind() == Kind::Color ? std::get<Color>(data_) : Color{}; }
Point Value::toPoint() const { return kind() == Kind::Point ? std::get<Point>(data_) : Point{}; }
Size Value::toSize() const { return kind() == Kind::Size ? std::get<Size>(data_) : Size{}; }
Rect Value::toRect() const { return kind() == Kind::Rect ? std::get<Rect>(data_) : Rect{}; }
ObjectRef Value::toObject() const { return kind() == Kind::Object ? std::get<ObjectRef>(data_) : nullptr; }
const ValueList &Value::toList() const { return kind() == Kind::List ? std::get<ValueList>(data_) : kEmptyList; }

// Orders numbers by value across kinds, other mixed kinds by their position in Kind, and equal
// kinds by their text. Numbers meet as doubles, so integers beyond 2^53 may compare equal though
// they differ, and NaN ties with every number. Kinds without a text form, such as Color, also tie.
int compare_values(const Value &a, const Value &b) {
    if (a.isNumber() && b.isNumber()) {
        const double x = a.toReal(), y = b.toReal();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.kind() != b.kind()) return a.kind() < b.kind() ? -1 : 1;
    const int c = a.toString().compare(b.toString());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

Object::Object() { declareClass("Object"); }
Object::~Object() = default;

bool Object::isKindOfClass(const std::string &name) const {
    for (const std::string &c : classes_)
        if (c == name) return true;
    return false;
}

bool Object::conformsTo(const std::string &protocol) const {
    for (const std::string &p : protocols_)
        if (p == protocol) return true;
    return false;
}

bool Object::respondsTo(const std::string &selector) const { return methods_.count(selector) != 0; }

// An unknown selector is no error: it answers an empty Value, which a caller cannot tell from a
// method that returned one.
Value Object::perform(const std::string &selector, const Value &argument) {
    const auto found = methods_.find(selector);
    if (found == methods_.end()) return Value();
    // A copy: the method may replace its own entry while it runs.
    const Method method = found->second;
    return method(argument);
}

bool Object::hasAttribute(const std::string &key) const { return attributes_.count(key) != 0; }

// False means the key is unknown or has no setter; nothing is changed then.
bool Object::setValue(const std::string &key, const Value &value) {
    const auto found = attributes_.find(key);
    if (found == attributes_.end() || !found->second.set) return false;
    found->second.set(value);
    return true;
}

Value Object::valueForKey(const std::string &key) const {
    const auto found = attributes_.find(key);
    if (found == attributes_.end() || !found->second.get) return Value();
    return found->second.get();
}

bool Object::addResourceChild(const ObjectRef &) { return false; }

std::string Object::description() const { return className(); }

void Object::addMethod(const std::string &selector, Method method) { methods_[selector] = std::move(method); }

void Object::addAttribute(const std::string &key, Setter set, Getter get) {
    attributes_[key] = Attribute{std::move(set), std::move(get)};
    // The attribute's getter answers as a method too, as accessors do.
    if (attributes_[key].get) {
        // A plain pointer suffices because the method is stored in the object itself; an owning
        // reference would keep the object alive for ever. The lambda looks the key up on each
        // call, so it follows a later replacement of the attribute.
        Object *self = this;
        methods_[key] = [self, key](const Value &) { return self->valueForKey(key); };
    }
    if (attributes_[key].set) {
        // For the key "title" this builds "settitle:" and then raises the letter at index 3,
        // giving "setTitle:".
        std::string setter = "set" + key + ":";
        setter[3] = ascii_upper(setter[3]);
        Object *self = this;
        methods_[setter] = [self, key](const Value &v) {
            self->setValue(key, v);
            return Value();
        };
    }
}

Dictionary::Dictionary() { declareClass("Dictionary"); }

std::shared_ptr<Dictionary> Dictionary::make(std::vector<std::pair<std::string, Value>> entries) {
    auto d = std::make_shared<Dictionary>();
    // With duplicate keys the last value wins, at the position of the first.
    for (auto &e : entries) d->set(e.first, e.second);
    return d;
}

// Keeps entries in order of first insertion. An existing key returns before addAttribute(), so a
// setter that arrives here through its attribute never replaces the callable that is running.
void Dictionary::set(const std::string &key, const Value &value) {
    for (auto &e : entries_)
        if (e.first == key) {
            e.second = value;
            return;
        }
    entries_.emplace_back(key, value);
    addAttribute(
        key, [this, key](const Value &v) { set(key, v); }, [this, key] { return get(key); });
}

Value Dictionary::get(const std::string &key) const {
    for (const auto &e : entries_)
        if (e.first == key) return e.second;
    return Value();
}

namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, ObjectFactory> factories;
};

Registry &registry() {
    static Registry instance;
    // Runs once, before the first caller gets the registry, so later registrations can override
    // the platform's classes. The map is passed directly because calling register_class() during
    // this initialisation would re-enter it.
    static const bool filled = (add_platform_classes(instance.factories), true);
    (void)filled;
    return instance;
}

} // namespace

void register_class(const std::string &name, ObjectFactory factory) {
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    r.factories[name] = std::move(factory);
}

bool class_exists(const std::string &name) {
    Registry &r = registry();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.factories.count(name) != 0;
}

ObjectRef create_object(const std::string &name) {
    ObjectFactory factory;
    {
        Registry &r = registry();
        std::lock_guard<std::mutex> guard(r.lock);
        const auto found = r.factories.find(name);
        if (found == r.factories.end()) return nullptr;
        // Copied so that the factory runs after the lock is released: a factory may itself create
        // or register classes, and std::mutex cannot be locked twice by one thread.
        factory = found->second;
    }
    return factory();
}

} // namespace platform
