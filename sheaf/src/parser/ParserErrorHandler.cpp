/*
 * ParserErrorHandler.cpp - warnings, errors and fatal errors of the parser
 * all mark the parse as failed, at the position of the last one.
 */
#include "parser_utils.h"

#include <xercesc/sax/SAXParseException.hpp>

#include <climits>

namespace {

int narrow(XMLFileLoc location) {
    return location > static_cast<XMLFileLoc>(INT_MAX) ? INT_MAX : static_cast<int>(location);
}

} // namespace

void ParserErrorHandler::warning(const xercesc::SAXParseException &e) {
    handleException(e);
}

void ParserErrorHandler::error(const xercesc::SAXParseException &e) {
    handleException(e);
}

void ParserErrorHandler::fatalError(const xercesc::SAXParseException &e) {
    handleException(e);
}

int ParserErrorHandler::didErrorOccur() const {
    return errorOccurred;
}

int ParserErrorHandler::getLineNumber() const {
    return lineNumber;
}

int ParserErrorHandler::getColumnNumber() const {
    return columnNumber;
}

// Returns normally instead of throwing, even for a fatal error, so callers learn of a failure
// through didErrorOccur. Nothing here clears the flag, so a reused handler still reports an
// earlier failure.
void ParserErrorHandler::handleException(const xercesc::SAXParseException &e) {
    errorOccurred = 1;
    lineNumber = narrow(e.getLineNumber());
    columnNumber = narrow(e.getColumnNumber());
    // The parser's message is UTF-16, which %s cannot print.
    sheaf::dom::U8Str message(e.getMessage());
    sheaf_trace("Parsing error at line %i, col %i \n \t\t\t\tParser message: %s\n", lineNumber,
                columnNumber, message.get());
}
