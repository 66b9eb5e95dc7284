/*
 * parser_text.cpp - the text content of an element.
 */
#include "parser_utils.h"

using namespace xercesc;
using namespace sheaf::dom;

extern "C" {

/*
 * addText - append text (UTF-8) as a new text node, the element's last child.
 */
parser_result_s addText(DOMElement *element, const char *text) {
    if (!element || !text) return result(SHEAF_ERR_ARG_MISSING);
    return guardedResult("addText", [&] {
        XStr content(text);
        if (!content.valid()) return result(SHEAF_ERR_INVALID);
        appendNode(element, element->getOwnerDocument()->createTextNode(content.get()));
        return result(SHEAF_OK);
    });
}

/*
 * getText - *text = new UTF-8 copy of the element's text: its text and
 * CDATA children joined in document order, so that a comment or a CDATA
 * section in the middle loses nothing. Elements and comments are skipped.
 * Freed with destroyText.
 */
parser_result_s getText(DOMElement *element, char **text) {
    if (!element || !text) return result(SHEAF_ERR_ARG_MISSING);
    return guardedResult("getText", [&] {
        std::u16string content;
        for (DOMNode *child = element->getFirstChild(); child; child = child->getNextSibling()) {
            DOMNode::NodeType type = child->getNodeType();
            if (type == DOMNode::TEXT_NODE || type == DOMNode::CDATA_SECTION_NODE)
                content += child->getNodeValue();
        }
        char *copy = UTF8Transcoder::transcode(content.c_str());
        if (!copy) return result(SHEAF_ERR_MEMORY);
        *text = copy;
        return result(SHEAF_OK);
    });
}

/*
 * destroyText - array-delete a text of this layer; NULL ignored.
 */
void destroyText(char *text) {
    delete[] text;
}

} // extern "C"
