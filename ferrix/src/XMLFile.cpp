// XMLFile.cpp - a parsed XML text that lives as long as the holder.
#include "XMLFile.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

XMLFile::XMLFile(std::string text) : text(std::move(text)) {
    XMLUtil::initialize();
    parse();
}

XMLFile::~XMLFile() {
    delete parser;
    delete source;
    XMLUtil::terminate();
}

XMLUtil::DOMElement *XMLFile::getRoot() {
    return root;
}

XMLUtil::DOMDocument *XMLFile::getDocument() {
    return root ? root->getOwnerDocument() : nullptr;
}

XMLUtil::DOMElement *XMLFile::parse() {
    if (!root && !text.empty()) root = XMLUtil::parse(text, &source, &parser);
    return root;
}
