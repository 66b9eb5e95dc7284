// Helpers of the DOM layer's tests: documents that free themselves and a
// one-line outline of a tree, so that expected trees read as text.
#ifndef SHEAF_DOM_TEST_SUPPORT_H
#define SHEAF_DOM_TEST_SUPPORT_H

#include "sheaf_dom.h"

#include <gtest/gtest.h>
#include <xercesc/dom/DOM.hpp>

#include <cctype>
#include <string>

namespace sheaf_test {

inline std::string utf8(const XMLCh *text) {
    char *converted = UTF8Transcoder::transcode(text);
    std::string out = converted ? converted : "";
    UTF8Transcoder::release(&converted);
    return out;
}

/* name[attr=value,...](child child ...), attributes in the DOM's order;
 * text nodes as "text", comments left out. */
inline std::string outline(const xercesc::DOMNode *node) {
    if (node->getNodeType() == xercesc::DOMNode::TEXT_NODE)
        return '"' + utf8(node->getNodeValue()) + '"';
    std::string out = utf8(node->getNodeName());
    const xercesc::DOMNamedNodeMap *attrs = node->getAttributes();
    if (attrs && attrs->getLength() > 0) {
        out += '[';
        for (XMLSize_t i = 0; i < attrs->getLength(); ++i) {
            if (i) out += ',';
            out += utf8(attrs->item(i)->getNodeName()) + '=' + utf8(attrs->item(i)->getNodeValue());
        }
        out += ']';
    }
    std::string children;
    for (const xercesc::DOMNode *c = node->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() == xercesc::DOMNode::COMMENT_NODE) continue;
        children += (children.empty() ? "" : " ") + outline(c);
    }
    if (!children.empty()) out += '(' + children + ')';
    return out;
}

/* A parameterized case named by its label, as gtest allows names. */
struct LabelName {
    template <typename P> std::string operator()(const ::testing::TestParamInfo<P> &info) const {
        std::string name = info.param.label;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    }
};

/* A new empty document with one root element; released with the holder. */
class TestDoc {
  public:
    explicit TestDoc(const char *rootName = "R") {
        info_.xmlVersion = "1.0";
        info_.encoding = "UTF-8";
        info_.standalone = 1;
        createDOMDocument(&info_);
        if (info_.document && rootName) {
            XMLCh *name = UTF8Transcoder::transcode(rootName, 0);
            root_ = info_.document->createElement(name);
            UTF8Transcoder::release(&name);
            info_.document->appendChild(root_);
        }
    }
    ~TestDoc() { destroyDOMDocument(info_.document); }
    TestDoc(const TestDoc &) = delete;
    TestDoc &operator=(const TestDoc &) = delete;
    xercesc::DOMDocument *doc() const { return info_.document; }
    xercesc::DOMElement *root() const { return root_; }
    /* A new element appended under parent (the root by default). */
    xercesc::DOMElement *add(const char *name, xercesc::DOMElement *parent = nullptr) {
        element_info_s info{nullptr, name, nullptr, nullptr};
        addElement(parent ? parent : root_, &info);
        return info.element;
    }

  private:
    document_info_s info_{};
    xercesc::DOMElement *root_ = nullptr;
};

/* A parsed document; parser, document and texts freed with the holder. */
class ParsedDoc {
  public:
    explicit ParsedDoc(const char *text) : result_(getDOMDocument(text, &info_, nullptr)) {}
    ~ParsedDoc() {
        destroyParser(&info_);
        destroyDocumentInfoContents(info_);
    }
    ParsedDoc(const ParsedDoc &) = delete;
    ParsedDoc &operator=(const ParsedDoc &) = delete;
    const parser_result_s &result() const { return result_; }
    const document_info_s &info() const { return info_; }
    xercesc::DOMDocument *doc() const { return info_.document; }

  private:
    document_info_s info_{};
    parser_result_s result_;
};

} // namespace sheaf_test

#endif
