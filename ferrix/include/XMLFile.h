// XMLFile.h - one XML text parsed with XMLUtil::parse, kept alive.
#ifndef FERRIX_XML_FILE_H
#define FERRIX_XML_FILE_H

#include "ferrix_export.h"

#include "XMLUtil.h"

#include <string>

class FERRIX_API XMLFile {
  public:
    // Keeps a copy of text and parses it; bad XML leaves the root null.
    explicit XMLFile(std::string text);
    ~XMLFile();
    XMLFile(const XMLFile &) = delete;
    XMLFile &operator=(const XMLFile &) = delete;

    XMLUtil::DOMElement *getRoot();
    XMLUtil::DOMDocument *getDocument();
    // parse - parses the kept text again when there is no root yet.
    XMLUtil::DOMElement *parse();

  private:
    std::string text;
    XMLUtil::DOMElement *root = nullptr;
    XMLUtil::MemBufInputSource *source = nullptr;
    XMLUtil::XercesDOMParser *parser = nullptr;
};

#endif // FERRIX_XML_FILE_H
