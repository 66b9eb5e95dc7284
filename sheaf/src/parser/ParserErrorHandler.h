/*
 * ParserErrorHandler.h - the error handler given to the XML parser: it
 * counts warnings as errors and keeps the position of the last one.
 */
#ifndef SHEAF_PARSER_ERROR_HANDLER_H
#define SHEAF_PARSER_ERROR_HANDLER_H

#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/SAXParseException.hpp>

class ParserErrorHandler : public xercesc::HandlerBase {
  public:
    void warning(const xercesc::SAXParseException &e) override;
    void error(const xercesc::SAXParseException &e) override;
    void fatalError(const xercesc::SAXParseException &e) override;

    /* Record the problem and trace it; the parser goes on as far as it can. */
    void handleException(const xercesc::SAXParseException &e);
    int didErrorOccur() const { return errorOccurred; }
    int getLineNumber() const { return lineNumber; }
    int getColumnNumber() const { return columnNumber; }

  private:
    int errorOccurred = 0;
    int lineNumber = 0;
    int columnNumber = 0;
};

#endif /* SHEAF_PARSER_ERROR_HANDLER_H */
