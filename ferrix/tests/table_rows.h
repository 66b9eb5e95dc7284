// The rows of the built-in capability table for tests: name -> two of the
// row's attributes, first row of a name.
#ifndef FERRIX_TESTS_TABLE_ROWS_H
#define FERRIX_TESTS_TABLE_ROWS_H

#include "DevCapTable.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <xercesc/dom/DOM.hpp>

#include <map>
#include <string>
#include <utility>

inline std::map<std::string, std::pair<std::string, std::string>> tableRows(const char *first = "@Type",
                                                                            const char *second = "@XPath") {
    std::map<std::string, std::pair<std::string, std::string>> rows;
    XMLFile table(DEVCAP_XML);
    for (auto *node = table.getRoot()->getFirstChild(); node; node = node->getNextSibling()) {
        if (node->getNodeType() != xercesc::DOMNode::ELEMENT_NODE) continue;
        auto *row = static_cast<XMLUtil::DOMElement *>(node);
        rows.emplace(XMLUtil::getNodeName(row), std::make_pair(XMLUtil::getAttributeByPathName(row, first),
                                                               XMLUtil::getAttributeByPathName(row, second)));
    }
    return rows;
}

#endif // FERRIX_TESTS_TABLE_ROWS_H
