// XMLUtil.cpp - the XML layer: initialisation, parsing, serialisation and
// the path language.
#include "XMLUtil.h"

#include "Util.h"
#include "XMLText.h"

#include <sheaf_dom.h>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUniDefs.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

XERCES_CPP_NAMESPACE_USE

namespace {

// Initial capacity of the serialiser's memory target.
constexpr XMLSize_t SERIALIZE_CAPACITY = 1023;

using xml_text::Utf16;

// Null text, and a conversion that yields null, both come back as the empty string, so callers
// cannot tell them from empty text. The converted buffer is released once the result holds its own
// copy.
std::string utf8(const XMLCh *text) {
    if (!text) return std::string();
    char *converted = UTF8Transcoder::transcode(text);
    if (!converted) return std::string();
    std::string result(converted);
    UTF8Transcoder::release(&converted);
    return result;
}

// The position of the keyword "and" standing between blanks, or npos.
std::string::size_type findAnd(const std::string &text) {
    static const char *const BLANKS = " \t\n\v\f\r";
    // The search starts at 1 because the test below reads the character before the match.
    for (std::string::size_type at = text.find("and", 1); at != std::string::npos;
         at = text.find("and", at + 1)) {
        // A keyword needs a blank after it, so a match that ends the text cannot count, and
        // neither can a later one. In "@A='x' and @B='y'" the result is 7.
        if (at + 3 >= text.size()) break;
        if (std::strchr(BLANKS, text[at - 1]) && std::strchr(BLANKS, text[at + 3])) return at;
    }
    return std::string::npos;
}

// A step Name[Predicate]: false when the step has no predicate form.
bool splitPredicateStep(const std::string &step, std::string &name, std::string &predicate) {
    // On false the outputs are left as they were; getElementsByTagName relies on this and presets
    // name to the whole step. "B[@A='x']" splits into "B" and "@A='x'".
    if (step.empty() || step.back() != ']') return false;
    std::string::size_type open = step.find('[');
    if (open == std::string::npos) return false;
    name = step.substr(0, open);
    predicate = Util::trim(step.substr(open + 1), ']');
    return true;
}

bool isElement(const DOMNode *node) {
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE;
}

// The element test comes first because the children walked by the callers also include text and
// comment nodes.
bool nameIs(const DOMNode *node, const std::string &name) {
    return isElement(node) && utf8(node->getNodeName()) == name;
}

} // namespace

int XMLUtil::refCount = 0;
// Holds one reference from static initialisation until static destruction, so the count does not
// fall to zero in between as long as other callers pair their calls.
XMLUtil XMLUtil::INIT_OBJ;

XMLUtil::XMLUtil() {
    initialize();
}

XMLUtil::~XMLUtil() {
    terminate();
}

// Only the call that finds the count at zero starts the library; later ones just add a reference.
// A failed start leaves the count at zero, so the next call tries again. Each call that returned
// true needs one terminate().
bool XMLUtil::initialize() {
    if (refCount == 0) {
        try {
            XMLPlatformUtils::Initialize();
            UTF8Transcoder::init();
        } catch (const XMLException &) {
            return false;
        }
    }
    ++refCount;
    return true;
}

bool XMLUtil::terminate() {
    // A surplus call is harmless here: the count never goes below zero and the library is not shut
    // down twice.
    if (refCount == 0) return true;
    if (--refCount == 0) XMLPlatformUtils::Terminate();
    return true;
}

// On success the caller receives the input source and the parser along with the root. The root is
// a node of the parsed document, so it must not be used once that document is gone.
DOMElement *XMLUtil::parse(std::string text, MemBufInputSource **source, XercesDOMParser **parser) {
    if (text.empty()) return nullptr;
    if (source) *source = nullptr;
    if (parser) *parser = nullptr;
    document_info_s info;
    parser_result_s status = getDOMDocument(text.c_str(), &info, nullptr);
    DOMElement *root =
        status.code == 0 && info.document ? info.document->getDocumentElement() : nullptr;
    destroyDocumentInfoContents(info);
    // Without both out parameters the caller would have no way to dispose of the parser later, so
    // a good root is given up as well and the parser is destroyed at once.
    if (!root || !source || !parser) {
        destroyParser(&info);
        return nullptr;
    }
    *source = info.inputSource;
    *parser = info.parser;
    return root;
}

// The new document is reachable only through the returned root's getOwnerDocument(), and whoever
// takes the root must release it there. A name that is empty after trimming gives null before a
// document is made.
DOMElement *XMLUtil::newElement(std::string name) {
    name = Util::trim(name);
    if (name.empty()) return nullptr;
    DOMImplementation *impl = DOMImplementation::getImplementation();
    if (!impl) return nullptr;
    DOMDocument *document = xml_text::guarded([&] { return impl->createDocument(); });
    if (!document) return nullptr;
    try {
        return xml_text::guarded([&] {
            Utf16 tag(name);
            DOMElement *root = document->createElement(tag.get());
            document->appendChild(root);
            return root;
        });
    } catch (...) {
        // No one else holds the document yet, so it is released before the exception goes on; this
        // also frees a root that was already created in it.
        document->release();
        throw;
    }
}

// Writes either the whole document or just the subtree of the element, as UTF-8 bytes. A null
// element, a missing implementation and a write that reports failure give the empty string, while
// an exception of the library arrives as JtRuntimeException.
std::string XMLUtil::toString(DOMElement *element, bool wholeDocument, bool prettyPrint) {
    if (!element) return std::string();
    DOMDocument *document = element->getOwnerDocument();
    if (!document) return std::string();
    static const XMLCh LS[] = {chLatin_L, chLatin_S, chNull};
    auto *impl =
        static_cast<DOMImplementationLS *>(DOMImplementationRegistry::getDOMImplementation(LS));
    if (!impl) return std::string();
    return xml_text::guarded([&] {
        // This changes the document itself, not only this output, and stays set after the call.
        document->setXmlStandalone(true);
        // Xerces objects of this kind are given back with release(), not delete, hence the custom
        // deleters; they also run when the writing throws.
        std::unique_ptr<DOMLSSerializer, void (*)(DOMLSSerializer *)> serializer(
            impl->createLSSerializer(), [](DOMLSSerializer *s) { s->release(); });
        std::unique_ptr<DOMLSOutput, void (*)(DOMLSOutput *)> output(
            impl->createLSOutput(), [](DOMLSOutput *o) { o->release(); });
        DOMConfiguration *config = serializer->getDomConfig();
        if (prettyPrint && config->canSetParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true))
            config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
        MemBufFormatTarget target(SERIALIZE_CAPACITY);
        static const XMLCh UTF8[] = {chLatin_U, chLatin_T, chLatin_F, chDash, chDigit_8, chNull};
        output->setEncoding(UTF8);
        output->setByteStream(&target);
        DOMNode *node = wholeDocument ? static_cast<DOMNode *>(document) : element;
        if (!serializer->write(node, output.get())) return std::string();
        // The length is passed explicitly, so the copy does not depend on a terminator in the raw
        // buffer.
        return std::string(reinterpret_cast<const char *>(target.getRawBuffer()), target.getLen());
    });
}

std::string XMLUtil::getNodeName(const DOMElement *element) {
    return element ? utf8(element->getNodeName()) : std::string();
}

// In the DOM an element has no node value of its own, so an element gives the empty string here;
// its text comes from getTextContent().
std::string XMLUtil::getNodeValue(const DOMElement *element) {
    return getNodeValue(static_cast<const DOMNode *>(element));
}

std::string XMLUtil::getNodeValue(const DOMNode *node) {
    return node ? utf8(node->getNodeValue()) : std::string();
}

std::string XMLUtil::getTextContent(const DOMElement *element) {
    return element ? utf8(element->getTextContent()) : std::string();
}

void XMLUtil::setTextContent(DOMElement *element, std::string text) {
    // An empty text is a no-op, so existing content stays. Any other text replaces all children of
    // the element, child elements included.
    if (!element || text.empty()) return;
    Utf16 content(text, Utf16::VALUE);
    xml_text::guarded([&] { element->setTextContent(content.get()); });
}

// The node belongs to the document but has no parent yet; the caller has to insert it. Unlike
// setTextContent(), an empty text is accepted.
DOMNode *XMLUtil::createTextNode(DOMDocument *document, std::string text) {
    if (!document) return nullptr;
    Utf16 content(text, Utf16::VALUE);
    return xml_text::guarded([&] { return document->createTextNode(content.get()); });
}

std::string XMLUtil::xmlchToString(const XMLCh *text) {
    return utf8(text);
}

DOMElement *XMLUtil::getElementByTagName(const DOMElement *element, std::string step) {
    step = Util::trim(step);
    if (!element || step.empty()) return nullptr;
    std::vector<DOMElement *> found = getElementsByTagName(element, step, true);
    return found.empty() ? nullptr : found.front();
}

// Looks at direct children only, unlike the DOM method of the same name, which searches all
// descendants. Matches come in document order, and the pointers stay owned by the document. The
// name must match exactly, including case and any prefix.
std::vector<DOMElement *> XMLUtil::getElementsByTagName(const DOMElement *element, std::string step,
                                                        bool firstOnly) {
    std::vector<DOMElement *> result;
    step = Util::trim(step);
    if (!element || step.empty()) return result;
    std::string name = step;
    std::string predicate;
    bool withPredicate = splitPredicateStep(step, name, predicate);
    name = Util::trim(name);
    if (name.empty()) return result;
    for (DOMNode *child = element->getFirstChild(); child; child = child->getNextSibling()) {
        if (!nameIs(child, name)) continue;
        auto *childElement = static_cast<DOMElement *>(child);
        // The predicate is tested before firstOnly can end the loop, so the first child that meets
        // both name and predicate is returned, not merely the first of that name.
        if (withPredicate && !hasAttributes(childElement, predicate)) continue;
        result.push_back(childElement);
        if (firstOnly) break;
    }
    return result;
}

// Follows the first match of each step and does not go back. For "A/B", if the first A has no B,
// the result is null even when a second A has one; getElementsByXPath() would find it. A path with
// a leading or trailing slash has an empty step and finds nothing.
DOMElement *XMLUtil::getElementByPathName(const DOMElement *element, std::string path) {
    path = Util::trim(path);
    if (!element || path.empty()) return nullptr;
    std::string::size_type slash = path.find('/');
    if (slash == std::string::npos) return getElementByTagName(element, path);
    DOMElement *next = getElementByTagName(element, Util::trim(path.substr(0, slash)));
    return next ? getElementByPathName(next, path.substr(slash + 1)) : nullptr;
}

// Takes one step off the path and recurses into every match, joining the results in document
// order. For "A/B" with two A children holding one and two B, the result has three elements.
std::vector<DOMElement *> XMLUtil::getElementsByXPath(const DOMElement *element, std::string path) {
    path = Util::trim(path);
    if (!element || path.empty()) return {};
    std::string::size_type slash = path.find('/');
    if (slash == std::string::npos) return getElementsByTagName(element, path, false);
    std::string rest = path.substr(slash + 1);
    std::vector<DOMElement *> result;
    for (DOMElement *child : getElementsByTagName(element, path.substr(0, slash), false)) {
        std::vector<DOMElement *> below = getElementsByXPath(child, rest);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

// Collects all matches and takes the first, so it searches every branch where
// getElementByPathName() would commit to one.
DOMElement *XMLUtil::getElementByXPath(const DOMElement *element, std::string path) {
    std::vector<DOMElement *> found = getElementsByXPath(element, path);
    return found.empty() ? nullptr : found.front();
}

// Conditions are joined by "and" alone and tested from left to right, ending at the first that
// fails. "@A='x' and @B='y'" is cut at 7: "A='x'" is tested, then " @B='y'" goes through the
// recursion. Its leading blank and '@' are removed further down, in hasAttribute() and
// getAttributeByPathName(). An empty predicate is met by any element.
bool XMLUtil::hasAttributes(const DOMElement *element, std::string predicate) {
    if (!element) return false;
    if (predicate.empty()) return true;
    std::string::size_type at = findAnd(predicate);
    if (at == std::string::npos) return hasAttribute(element, Util::trim(predicate, '@'));
    std::string first = Util::trim(Util::trim(predicate.substr(0, at)), '@');
    return hasAttribute(element, first) && hasAttributes(element, predicate.substr(at + 3));
}

bool XMLUtil::hasAttribute(const DOMElement *element, std::string condition) {
    if (!element) return false;
    if (condition.empty()) return true;
    bool negate = false;
    // "!=" has to be looked for first, since it contains '=' and "A!='x'" would otherwise be read
    // as a test for equality on a name "A!".
    std::string::size_type cut = condition.find("!=");
    std::string::size_type width = 2;
    if (cut != std::string::npos) {
        negate = true;
    } else {
        cut = condition.find('=');
        width = 1;
        if (cut == std::string::npos) return true;
    }
    std::string reference = Util::trim(condition.substr(0, cut));
    std::string expected = Util::trim(Util::trim(condition.substr(cut + width)), '\'');
    // A missing attribute reads as the empty string, so it meets "A=''" and also "A!='x'".
    bool equal = getAttributeByPathName(element, reference) == expected;
    return negate ? !equal : equal;
}

// The last slash separates the element path from the attribute name, and the '@' is optional:
// "B/@ID" and "B/ID" both read ID from the first child B. A missing element, a missing attribute
// and an empty value all give the empty string.
std::string XMLUtil::getAttributeByPathName(const DOMElement *element, std::string path) {
    path = Util::trim(path);
    if (!element || path.empty()) return std::string();
    const DOMElement *owner = element;
    std::string step = path;
    std::string::size_type slash = path.rfind('/');
    if (slash != std::string::npos) {
        owner = getElementByPathName(element, path.substr(0, slash));
        if (!owner) return std::string();
        step = path.substr(slash + 1);
    }
    step = Util::trim(step);
    if (!step.empty() && step[0] == '@') step = Util::trim(step.substr(1));
    if (step.empty()) return std::string();
    Utf16 name(step);
    const DOMAttr *attribute = owner->getAttributeNode(name.get());
    return attribute ? utf8(attribute->getValue()) : std::string();
}

// The writing counterpart of getAttributeByPathName(): elements missing on the way are created,
// and existing ones are reused unless a step ends in "[+]". The result is the element passed in,
// not the one that received the attribute. maxChars limits the value only; 0 means no limit.
DOMElement *XMLUtil::setAttributeByPathName(DOMElement *element, std::string path,
                                            std::string value, unsigned long maxChars) {
    path = Util::trim(path);
    if (!element || path.empty()) return element;
    DOMElement *owner = element;
    std::string step = path;
    std::string::size_type slash = path.rfind('/');
    if (slash != std::string::npos) {
        owner = createElementByPathName(element, path.substr(0, slash));
        if (!owner) return element;
        step = path.substr(slash + 1);
    }
    step = Util::trim(step);
    if (!step.empty() && step[0] == '@') step = Util::trim(step.substr(1));
    if (step.empty()) return element;
    Utf16 name(step);
    Utf16 text(value, Utf16::VALUE, maxChars);
    xml_text::guarded([&] { owner->setAttribute(name.get(), text.get()); });
    return element;
}

// Makes a condition true by writing its value: "A='x'" sets A to x. A "!=" condition names no
// value to write, and one without '=' has none either, so both are passed over.
void XMLUtil::setAttribute(DOMElement *element, std::string condition) {
    if (!element || condition.empty() || condition.find("!=") != std::string::npos) return;
    std::string::size_type cut = condition.find('=');
    if (cut == std::string::npos) return;
    std::string name = Util::trim(condition.substr(0, cut));
    std::string value = Util::trim(Util::trim(condition.substr(cut + 1)), '\'');
    setAttributeByPathName(element, name, value, 0);
}

// Splits the predicate just as hasAttributes() does. The two must stay in step, so that an element
// created for a predicate of '=' conditions is found again by the same path.
void XMLUtil::setAttributes(DOMElement *element, std::string predicate) {
    if (!element || predicate.empty()) return;
    std::string::size_type at = findAnd(predicate);
    if (at == std::string::npos) {
        setAttribute(element, Util::trim(Util::trim(predicate), '@'));
        return;
    }
    setAttribute(element, Util::trim(Util::trim(predicate.substr(0, at)), '@'));
    setAttributes(element, predicate.substr(at + 3));
}

DOMElement *XMLUtil::createElementByPathName(DOMElement *element, std::string path) {
    return createElementByPathName(element, path, true);
}

// Walks the path and creates what is missing. The result is the element of the last step, and
// reuse affects that step alone. An empty path yields the element itself, so "A/" ends at A.
DOMElement *XMLUtil::createElementByPathName(DOMElement *element, std::string path, bool reuse) {
    path = Util::trim(path);
    if (!element) return nullptr;
    if (path.empty()) return element;
    std::string::size_type slash = path.find('/');
    if (slash != std::string::npos) {
        // The two-argument overload reuses existing elements for the steps on the way. A null head
        // needs no test here, since the recursive call returns null for it.
        DOMElement *head = createElementByPathName(element, path.substr(0, slash));
        return createElementByPathName(head, path.substr(slash + 1), reuse);
    }
    DOMDocument *document = element->getOwnerDocument();
    auto append = [&](const std::string &name) {
        Utf16 tag(name);
        return xml_text::guarded([&] {
            DOMElement *created = document->createElement(tag.get());
            element->appendChild(created);
            return created;
        });
    };
    // "[+]" appends a new element even when reuse is set. It must be tested before the general ']'
    // case, where "+" would pass as a predicate that any element meets, and "A[+]" would return an
    // existing A.
    if (path.size() >= 3 && path.compare(path.size() - 3, 3, "[+]") == 0) {
        std::string name = Util::trim(path.substr(0, path.size() - 3));
        return name.empty() ? nullptr : append(name);
    }
    if (path.back() == ']') {
        std::string name;
        std::string predicate;
        if (!splitPredicateStep(path, name, predicate)) return nullptr;
        if (reuse) {
            for (DOMNode *child = element->getFirstChild(); child;
                 child = child->getNextSibling()) {
                if (nameIs(child, name) &&
                    hasAttributes(static_cast<DOMElement *>(child), predicate))
                    return static_cast<DOMElement *>(child);
            }
        }
        DOMElement *created = append(name);
        // Writes the predicate's values into the new element, so that a second call with reuse
        // finds it instead of adding another.
        setAttributes(created, predicate);
        return created;
    }
    if (reuse) {
        for (DOMNode *child = element->getFirstChild(); child; child = child->getNextSibling())
            if (nameIs(child, path)) return static_cast<DOMElement *>(child);
    }
    return append(path);
}

// The matches are gathered before the first removal, because a detached child no longer leads to
// its next sibling. removeChild() only detaches: the nodes remain owned by the document.
void XMLUtil::removeElementsByTagName(DOMElement *element, std::string step) {
    // One pass over the children: the same children go as when the first
    // match is detached again and again, without rescanning from the start.
    for (DOMElement *child : getElementsByTagName(element, step, false))
        element->removeChild(child);
}

// Reads a value out of the path text, without any DOM. For name "ID" and text "A[@ID='x']" the
// rest is "ID='x']", is cut at 6 to "ID='x'", and gives "'x'" with its quotes kept. No blank may
// stand between name and '='.
std::string XMLUtil::getAttributeFromElementXPath(std::string name, std::string text) {
    std::string::size_type at = text.find("@" + name + "=");
    if (at == std::string::npos) return std::string();
    std::string rest = Util::trim(text.substr(at + 1));
    // npos is the largest value of its type, so the minimum picks whichever end exists, or the
    // nearer of the two.
    std::string::size_type cut = std::min(findAnd(rest), rest.find(']'));
    if (cut != std::string::npos) rest = rest.substr(0, cut);
    rest = Util::trim(rest);
    return rest.substr(name.size() + 1);
}

// Numbers the matches from 0 in document order, overwriting an ID already present: prefix "P"
// gives P_0, P_1 and so on. The count restarts with each call, so two calls with the same prefix
// produce the same IDs.
void XMLUtil::makeUniqueID(DOMElement *element, std::string path, std::string prefix) {
    int number = 0;
    for (DOMElement *found : getElementsByXPath(element, path))
        setAttributeByPathName(found, "@ID", prefix + "_" + std::to_string(number++), 0);
}
