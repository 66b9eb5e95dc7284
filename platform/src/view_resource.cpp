/*
 * Builds a tree of interface objects from an XML description and wires them to each other and to
 * an owner object. A text or a file is parsed by libxml2, then a loader walks the tree twice: the
 * first walk creates objects, the second sets attributes, outlets and actions, so a reference may
 * name an object that stands later in the document. The owner's outlets are set last, and the
 * objects are woken once the whole document has succeeded. Errors travel as false returns, with
 * the message kept in the result. The two controllers sit on top: they find a resource by plain
 * name, load it with themselves as owner and pick out their view or window.
 */
#include "platform/view_resource.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <sstream>
#include <sys/stat.h>

#include "platform/bundle.h"

namespace platform {

const char kViewResourceType[] = "view";

namespace {

// Reserved id: references to it resolve to the object passed in by the caller, so create() refuses
// it as the id of an object in the document.
const char kOwnerId[] = "owner";

// Joins the direct text and CDATA children. The loop does not descend, so text inside a nested
// element is left out.
std::string text_of(const xmlNode *node) {
    std::string out;
    for (const xmlNode *c = node->children; c != nullptr; c = c->next)
        if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE)
            if (c->content != nullptr) out += reinterpret_cast<const char *>(c->content);
    return out;
}

// A missing attribute and an empty one both come back as "". Callers that must tell them apart ask
// has_attr() first, as create() does for the frame.
std::string attr(const xmlNode *node, const char *name) {
    xmlChar *v = xmlGetProp(node, reinterpret_cast<const xmlChar *>(name));
    if (v == nullptr) return std::string();
    std::string out = reinterpret_cast<const char *>(v);
    // xmlGetProp hands out an allocated string that the caller owns, so it is copied into the
    // std::string before it is released.
    xmlFree(v);
    return out;
}

bool has_attr(const xmlNode *node, const char *name) {
    return xmlHasProp(node, reinterpret_cast<const xmlChar *>(name)) != nullptr;
}

// The node type is tested first because text nodes and comments also appear among the children.
bool is_element(const xmlNode *node, const char *name) {
    return node->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

// Numbers separated by white space, exactly `count` of them.
bool parse_numbers(const std::string &text, std::size_t count, double *out) {
    std::istringstream in(text);
    // The classic locale fixes the point as decimal sign, whatever locale the program runs in.
    // "12,5" is then refused: 12 is read and ",5" is left over.
    in.imbue(std::locale::classic());
    for (std::size_t i = 0; i < count; ++i)
        if (!(in >> out[i])) return false;
    // Anything but white space after the last number is an error. With a count of 2, "10 20"
    // passes and "10 20 30" fails here, while "10" already fails in the loop. On failure out may
    // be partly written.
    std::string rest;
    return !(in >> rest);
}

// A typed attribute value, or a reason it has none.
bool parse_typed(const std::string &type, const std::string &text, Value &out, std::string &why) {
    // Sized for the longest forms, a colour and a rectangle, which take four numbers each.
    double n[4];
    // An element without a type attribute reaches this with an empty type and is read as a string.
    if (type == "string" || type.empty()) {
        out = Value(text);
    } else if (type == "integer") {
        char *end = nullptr;
        // strtoll sets errno on overflow but does not reset it on success, so an old ERANGE would
        // otherwise refuse a good number.
        errno = 0;
        const long long v = std::strtoll(text.c_str(), &end, 10);
        // The whole text must be consumed: "12" gives 12, "12px" stops at the p and is refused.
        // The comma expression stores the reason and makes the function return false, a form
        // repeated in the branches below.
        if (text.empty() || *end != '\0' || errno == ERANGE) return why = "not an integer: \"" + text + "\"", false;
        out = Value(v);
    } else if (type == "real") {
        if (!parse_numbers(text, 1, n)) return why = "not a number: \"" + text + "\"", false;
        out = Value(n[0]);
    } else if (type == "bool") {
        // The words are compared exactly, without trimming or folding case, so "Yes" is not a
        // flag.
        if (text == "yes" || text == "true" || text == "1")
            out = Value(true);
        else if (text == "no" || text == "false" || text == "0")
            out = Value(false);
        else
            return why = "not a flag: \"" + text + "\"", false;
    } else if (type == "color") {
        if (!parse_numbers(text, 4, n)) return why = "not a colour (r g b a): \"" + text + "\"", false;
        out = Value(Color{n[0], n[1], n[2], n[3]});
    } else if (type == "point") {
        if (!parse_numbers(text, 2, n)) return why = "not a point (x y): \"" + text + "\"", false;
        out = Value(Point{n[0], n[1]});
    } else if (type == "size") {
        if (!parse_numbers(text, 2, n)) return why = "not a size (w h): \"" + text + "\"", false;
        out = Value(Size{n[0], n[1]});
    } else if (type == "rect") {
        if (!parse_numbers(text, 4, n)) return why = "not a rectangle (x y w h): \"" + text + "\"", false;
        out = Value(Rect(n[0], n[1], n[2], n[3]));
    } else if (type == "nil") {
        // The element's text is ignored for this type; the result is the empty Value.
        out = Value();
    } else {
        return why = "unknown attribute type \"" + type + "\"", false;
    }
    return true;
}

// State of one load. The element pointers in created belong to the parsed document and must not be
// followed after it has been freed; the object references stay good.
struct Loader {
    std::string path;
    // May be null. That is an error only when the document refers to the owner or has an owner
    // element.
    ObjectRef owner;
    ViewResource result;
    // Objects and their elements in document order.
    std::vector<std::pair<ObjectRef, const xmlNode *>> created;

    // Stores the message and returns false in every case, so that a caller can report and leave in
    // one statement. A null node, or one without a line number, gives a message without a line.
    bool fail(const xmlNode *node, const std::string &what) {
        std::ostringstream msg;
        msg << "view resource " << path;
        if (node != nullptr && node->line > 0) msg << ", line " << node->line;
        msg << ": " << what;
        result.error = msg.str();
        return false;
    }

    // Yields null for an unknown id, and for the owner id when there is no owner. Objects without
    // an id are not registered, so an empty reference finds nothing either.
    ObjectRef lookup(const std::string &id) const {
        if (id == kOwnerId) return owner;
        return result.object(id);
    }

    // Creates one object and, by recursion, the objects nested in it. Child elements of other
    // kinds are passed over here and handled or refused later by connect(). On failure a partly
    // built tree stays in result, which load_document() throws away.
    bool create(const xmlNode *node, const ObjectRef &parent) {
        const std::string cls = attr(node, "class");
        ObjectRef object = create_object(cls);
        if (!object) return fail(node, "unknown class \"" + cls + "\"");
        const std::string id = attr(node, "id");
        if (!id.empty()) {
            // Ids must be unique across the whole document and not just among siblings, since all
            // of them share one list.
            if (id == kOwnerId || result.object(id)) return fail(node, "duplicate id \"" + id + "\"");
            result.objectsById.emplace_back(id, object);
        }
        // Recorded before the children are visited, so a parent precedes its children both in
        // connect() and when the objects are woken.
        created.emplace_back(object, node);
        // The frame comes first so that children are placed in a sized parent.
        if (has_attr(node, "frame")) {
            double n[4];
            if (!parse_numbers(attr(node, "frame"), 4, n))
                return fail(node, "frame is not a rectangle (x y w h): \"" + attr(node, "frame") + "\"");
            if (!object->setValue("frame", Value(Rect(n[0], n[1], n[2], n[3]))))
                return fail(node, "class \"" + cls + "\" has no frame");
        }
        // A null parent marks an object directly under the root element. Such objects are kept in
        // document order, and load_owned() relies on that when it takes the first fitting one.
        if (parent) {
            if (!parent->addResourceChild(object))
                return fail(node, "class \"" + parent->className() + "\" cannot hold a \"" + cls + "\"");
        } else {
            result.topLevelObjects.push_back(object);
        }
        for (const xmlNode *c = node->children; c != nullptr; c = c->next)
            if (is_element(c, "object") && !create(c, object)) return false;
        return true;
    }

    // Second walk, called once for each created object after all of them exist. Elements are
    // applied in document order, so a later attribute of the same name is set after an earlier
    // one.
    bool connect(const ObjectRef &object, const xmlNode *node) {
        const std::string cls = object->className();
        for (const xmlNode *c = node->children; c != nullptr; c = c->next) {
            // Nested objects have their own entry in created and get their own call, so descending
            // here would connect them twice.
            if (c->type != XML_ELEMENT_NODE || is_element(c, "object")) continue;
            const std::string name = attr(c, "name");
            if (is_element(c, "attribute")) {
                Value value;
                std::string why;
                if (!parse_typed(attr(c, "type"), text_of(c), value, why))
                    return fail(c, "attribute \"" + name + "\": " + why);
                if (!object->setValue(name, value))
                    return fail(c, "class \"" + cls + "\" has no attribute \"" + name + "\"");
            } else if (is_element(c, "outlet")) {
                if (!outlet(object, c)) return false;
            } else if (is_element(c, "action")) {
                const std::string selector = attr(c, "selector");
                ObjectRef target = lookup(attr(c, "target"));
                if (selector.empty()) return fail(c, "action without selector");
                if (!target) return fail(c, "action target \"" + attr(c, "target") + "\" names no object");
                // Both values must be accepted. The selector is set first, and a class that
                // refuses it is not offered the target.
                if (!object->setValue("action", Value(selector)) || !object->setValue("target", Value(target)))
                    return fail(c, "class \"" + cls + "\" sends no action");
            } else {
                return fail(c, std::string("unknown element \"") + reinterpret_cast<const char *>(c->name) + "\"");
            }
        }
        return true;
    }

    // Shared by objects and the owner. The outlet is an ordinary named value holding an object
    // reference, so the receiving class decides through setValue() whether it has such a name.
    bool outlet(const ObjectRef &object, const xmlNode *c) {
        const std::string name = attr(c, "name");
        ObjectRef target = lookup(attr(c, "ref"));
        if (!target) return fail(c, "outlet \"" + name + "\" names no object \"" + attr(c, "ref") + "\"");
        if (!object->setValue(name, Value(target)))
            return fail(c, "class \"" + object->className() + "\" has no outlet \"" + name + "\"");
        return true;
    }

    bool run(const xmlNode *root) {
        if (!is_element(root, "views")) return fail(root, "the root element is not <views>");
        const xmlNode *ownerNode = nullptr;
        for (const xmlNode *c = root->children; c != nullptr; c = c->next) {
            if (is_element(c, "object")) {
                // A null parent makes this a top-level object.
                if (!create(c, nullptr)) return false;
            } else if (is_element(c, "owner")) {
                // Only remembered here, because its outlets may name objects that are created
                // further down.
                ownerNode = c;
            } else if (c->type == XML_ELEMENT_NODE) {
                return fail(c, std::string("unknown element \"") + reinterpret_cast<const char *>(c->name) + "\"");
            }
        }
        for (const auto &entry : created)
            if (!connect(entry.first, entry.second)) return false;
        if (ownerNode != nullptr) {
            // Even an owner element without any outlets needs an owner to have been passed in.
            if (!owner) return fail(ownerNode, "owner outlets but no owner");
            for (const xmlNode *c = ownerNode->children; c != nullptr; c = c->next) {
                if (c->type != XML_ELEMENT_NODE) continue;
                if (!is_element(c, "outlet")) return fail(c, "the owner takes outlets only");
                if (!outlet(owner, c)) return false;
            }
        }
        return true;
    }
};

bool regular_file(const std::string &path) {
    struct stat st;
    // stat follows symbolic links, so a link to a regular file passes while folders, pipes and
    // devices do not.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

// Keeps a name inside the folder it is joined to. Ruling out a leading dot covers "." and ".." as
// well as hidden files, and ruling out "/" stops any change of folder. A NUL is refused because
// c_str() users would see the path end there and open another file.
bool is_plain_resource_name(const std::string &name) {
    return !name.empty() && name[0] != '.' && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

// The type is joined to the path too and so obeys the same rule, but may be empty when the name
// already carries its extension. Directory "views", name "dialog" and type "view" give
// "views/dialog.view".
std::string find_resource(const std::string &directory, const std::string &name, const std::string &type) {
    if (!is_plain_resource_name(name)) return std::string();
    if (!type.empty() && !is_plain_resource_name(type)) return std::string();
    const std::string path = directory + "/" + name + (type.empty() ? std::string() : "." + type);
    return regular_file(path) ? path : std::string();
}

// The order of the list is the order of preference: with both a png and a pdf of one name, the png
// is returned.
std::string find_image_resource(const Bundle &bundle, const std::string &name) {
    if (!is_plain_resource_name(name)) return std::string();
    for (const char *type : {"png", "tiff", "tif", "jpg", "jpeg", "gif", "icns", "pdf"})
        if (auto path = bundle.pathForResource(name, type)) return *path;
    return std::string();
}

namespace {

// The directory of a bundle's view resource of that name, or "".
std::string view_directory(const Bundle &bundle, const std::string &name) {
    if (!is_plain_resource_name(name)) return std::string();
    auto path = bundle.pathForResource(name, kViewResourceType);
    if (!path) return std::string();
    // Cuts off the file name and keeps the folder the bundle chose, so "/b/en.lproj/main.view"
    // gives "/b/en.lproj". load_owned() appends the name and type again.
    return path->substr(0, path->rfind('/'));
}

} // namespace

// Linear search that gives null for an unknown id; create() uses that null to tell a new id from a
// duplicate.
ObjectRef ViewResource::object(const std::string &id) const {
    for (const auto &entry : objectsById)
        if (entry.first == id) return entry.second;
    return nullptr;
}

namespace {

// Loads a parsed document (freed here), or names why there is none.
ViewResource load_document(xmlDocPtr doc, const std::string &name, const ObjectRef &owner) {
    // Takes over doc, which may be null when parsing failed. On success the result holds the
    // objects; on failure it holds just the message.
    Loader loader;
    loader.path = name;
    loader.owner = owner;
    if (doc == nullptr) {
        // The parser options keep libxml2 from printing its errors, so the reason is fetched here.
        // Its messages usually end in a newline, which is stripped so that the text can stand
        // inside a larger message.
        const xmlError *e = xmlGetLastError();
        std::string why = "malformed XML";
        if (e != nullptr && e->message != nullptr) {
            why += " at line " + std::to_string(e->line) + ": " + e->message;
            while (!why.empty() && why.back() == '\n') why.pop_back();
        }
        loader.fail(nullptr, why);
        return loader.result;
    }
    const bool ok = loader.run(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    if (!ok) {
        // A fresh result carries over the error alone, so the caller does not receive
        // half-connected objects.
        ViewResource failed;
        failed.error = loader.result.error;
        return failed;
    }
    loader.result.ok = true;
    // Runs after every attribute and outlet has been set, the owner's included, so an object can
    // rely on its connections when woken. The owner is not in created and is not woken here.
    for (const auto &entry : loader.created) entry.first->awakeFromNib();
    return loader.result;
}

// No network, no entity substitution, no DTD loading.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

} // namespace

ViewResource load_view_resource(const std::string &path, const ObjectRef &owner) {
    // Checked before parsing so that a missing file is reported as such and not as malformed XML.
    if (!regular_file(path)) {
        Loader loader;
        loader.path = path;
        loader.fail(nullptr, "no such file");
        return loader.result;
    }
    return load_document(xmlReadFile(path.c_str(), "UTF-8", kParseOptions), path, owner);
}

ViewResource load_view_resource_text(const std::string &text, const std::string &name, const ObjectRef &owner) {
    // xmlReadMemory takes the length as an int, so a longer text cannot be passed on. A null
    // document sends it down the ordinary failure path.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) return load_document(nullptr, name, owner);
    return load_document(xmlReadMemory(text.data(), static_cast<int>(text.size()), name.c_str(), "UTF-8",
                                       kParseOptions),
                         name, owner);
}

// Registering "view" as an attribute lets an owner outlet of that name reach view_ through
// setValue() during loading.
ViewController::ViewController() {
    declareClass("ViewController");
    addAttribute(
        "view", [this](const Value &v) { view_ = v.as<View>(); }, [this] { return Value(view_); });
}

// Loads a named resource for its owner; the owner's objects and error are
// filled, and the first top-level object of the kind stands in when the
// owner outlet was not set.
template <class T>
bool load_owned(Object &owner, const std::string &what, const std::string &name, const std::string &directory,
                std::vector<ObjectRef> &objects, std::string &error, std::shared_ptr<T> &slot) {
    const std::string path = find_resource(directory, name, kViewResourceType);
    if (path.empty()) {
        error = what + " resource \"" + name + "\" not found";
        return false;
    }
    // shared_from_this() requires that the controller is already held by a shared_ptr, so loading
    // cannot be done from its constructor or on a stack object. The owner outlet may fill slot
    // during this call.
    ViewResource r = load_view_resource(path, owner.shared_from_this());
    if (!r.ok) {
        error = r.error;
        return false;
    }
    // Replaced only after a successful load; the returns above leave the earlier objects in place.
    objects = r.topLevelObjects;
    if (!slot)
        for (const auto &o : objects)
            if (auto t = std::dynamic_pointer_cast<T>(o)) {
                slot = t;
                break;
            }
    error.clear();
    // The file loaded but neither the outlet nor a top-level object gave a T. The call then fails,
    // although objects has been filled.
    if (!slot) error = what + " resource \"" + name + "\" holds no " + what;
    return slot != nullptr;
}

bool ViewController::loadView(const std::string &name, const std::string &resourceDirectory) {
    name_ = name;
    return load_owned(*this, "view", name, resourceDirectory, objects_, error_, view_);
}

bool ViewController::loadView(const std::string &name, const Bundle &bundle) {
    return loadView(name, view_directory(bundle, name));
}

WindowController::WindowController() {
    declareClass("WindowController");
    addAttribute(
        "window", [this](const Value &v) { window_ = v.as<Window>(); }, [this] { return Value(window_); });
}

bool WindowController::loadWindow(const std::string &name, const std::string &resourceDirectory) {
    name_ = name;
    return load_owned(*this, "window", name, resourceDirectory, objects_, error_, window_);
}

bool WindowController::loadWindow(const std::string &name, const Bundle &bundle) {
    return loadWindow(name, view_directory(bundle, name));
}

} // namespace platform
