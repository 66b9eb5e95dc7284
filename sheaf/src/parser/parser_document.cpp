/*
 * parser_document.cpp - the XML library's life cycle, DOM documents made
 * empty, parsed from memory and serialised as UTF-8 text.
 *
 * Job tickets come from users' files and from devices, so the parser loads
 * nothing from outside the text: no external DTD, no external entity, a
 * bounded number of entity expansions and a bound on the text they expand
 * to. A document that tries is refused as a parser complaint (7).
 */
#include "entity_bound.h"
#include "parser_utils.h"

#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/internal/ReaderMgr.hpp>
#include <xercesc/internal/XMLReader.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/TransService.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include <cstring>
#include <memory>
#include <string>

using namespace xercesc;
using namespace sheaf::dom;

namespace {

constexpr char kSystemId[] = "dummySystemID";
/* Job tickets declare no entities; a few thousand expansions is far more
 * than any genuine document and far less than an expansion bomb needs. */
constexpr XMLSize_t kEntityExpansionLimit = 10000;
constexpr XMLSize_t kOutputInitialCapacity = 1023;
constexpr XMLSize_t kDecodeBlock = 16 * 1024;

/* Unwinds the parse once the entity bound is passed; the refusal itself
 * has gone to the error handler. */
struct ExpansionRefused {};

/*
 * The text as the parser reads it, in the encoding it settled on. A byte
 * sequence the encoding refuses ends the text there, as it ends the parse.
 */
std::u16string decodedText(const char *bytes, XMLSize_t size, const XMLCh *encoding) {
    std::u16string text;
    XMLTransService::Codes code = XMLTransService::Ok;
    std::unique_ptr<XMLTranscoder> transcoder(
        XMLPlatformUtils::fgTransService->makeNewTranscoderFor(encoding, code, kDecodeBlock,
                                                               XMLPlatformUtils::fgMemoryManager));
    if (!transcoder) {
        text.assign(bytes, bytes + size);
        return text;
    }
    std::unique_ptr<unsigned char[]> sizes(new unsigned char[kDecodeBlock]);
    XMLSize_t done = 0;
    try {
        while (done < size) {
            const std::size_t start = text.size();
            text.resize(start + kDecodeBlock);
            XMLSize_t eaten = 0;
            const XMLSize_t made = transcoder->transcodeFrom(
                reinterpret_cast<const XMLByte *>(bytes) + done, size - done, &text[start],
                kDecodeBlock, eaten, sizes.get());
            text.resize(start + made);
            if (eaten == 0) break;
            done += eaten;
        }
    } catch (const XMLException &) {
        /* What was decoded so far is what the parser reaches. */
    }
    return text;
}

/*
 * The expansion limit, a base of the parser so that it outlives the scanner
 * that points to it: after a parse the library abandoned (out of memory) it
 * still counts as in progress and throws on any new security manager, so
 * the pointer cannot be taken back when the parser goes.
 */
struct ExpansionLimit {
    ExpansionLimit() { security.setEntityExpansionLimit(kEntityExpansionLimit); }
    SecurityManager security;
};

/*
 * The DOM parser with everything external refused. Declarations of an
 * external DTD or entity are reported as errors where they stand, and the
 * resolver refuses any load that would still be asked for.
 */
class SafeDOMParser : private ExpansionLimit, public XercesDOMParser, private XMLEntityResolver {
  public:
    SafeDOMParser() : XercesDOMParser(nullptr, XMLPlatformUtils::fgMemoryManager, nullptr) {
        setSecurityManager(&security);
        setLoadExternalDTD(false);
        setDisableDefaultEntityResolution(true);
        setXMLEntityResolver(this);
        /* Internal entities arrive as plain text, which is what readers see. */
        setCreateEntityReferenceNodes(false);
    }
    ~SafeDOMParser() override { setXMLEntityResolver(nullptr); }

    /* The handler and the text live for one parse only. */
    void attach(ParserErrorHandler *handler, const char *text, XMLSize_t size) {
        handler_ = handler;
        text_ = text;
        size_ = size;
        entities_.clear();
        decoded_.clear();
        defaults_ = false;
        setErrorHandler(handler);
    }
    void detach() {
        handler_ = nullptr;
        text_ = nullptr;
        size_ = 0;
        entities_.clear();
        decoded_.clear();
        defaults_ = false;
        setErrorHandler(nullptr);
    }

    void doctypeDecl(const DTDElementDecl &elemDecl, const XMLCh *const publicId,
                     const XMLCh *const systemId, const bool hasIntSubset,
                     const bool hasExtSubset) override {
        if (systemId && *systemId) refuse(u"External DTD refused: ", systemId, currentLocation());
        XercesDOMParser::doctypeDecl(elemDecl, publicId, systemId, hasIntSubset, hasExtSubset);
    }

    void entityDecl(const DTDEntityDecl &decl, const bool isPEDecl, const bool isIgnored) override {
        const XMLCh *systemId = decl.getSystemId();
        if (systemId && *systemId)
            refuse(u"External entity refused: ", systemId, currentLocation());
        else if (!isPEDecl && !isIgnored)
            entities_.declare(decl.getName(), decl.getValue(), decl.getValueLen());
        XercesDOMParser::entityDecl(decl, isPEDecl, isIgnored);
    }

    /* The defaults of the list are expanded as the parser reads them, with
     * the entities declared before it, so they are measured first. */
    void startAttList(const DTDElementDecl &elemDecl) override {
        XercesDOMParser::startAttList(elemDecl);
        defaults_ = true;
        const ReaderMgr *readers = getScanner() ? getScanner()->getReaderMgr() : nullptr;
        const XMLReader *reader = readers ? readers->getCurrentReader() : nullptr;
        if (!reader || !text_ || entities_.empty()) return;
        // The declaration stands in the document or in the replacement text
        // of the parameter entity being read.
        const XMLEntityDecl *entity = readers->getCurrentEntity();
        const std::u16string_view text =
            entity ? std::u16string_view(entity->getValue(), entity->getValueLen()) : document();
        EntityBound::Position where{0, 0};
        if (!entities_.attListExceeds(text, {reader->getLineNumber(), reader->getColumnNumber()},
                                      size_, where))
            return;
        if (entity) where = locationNow();
        refuseExpansion(where);
    }

    /* Every internal entity is declared by now and nothing in the document
     * is expanded yet, so the whole document is measured here, attribute
     * values included. */
    void endIntSubset() override {
        XercesDOMParser::endIntSubset();
        if (entities_.empty() || !text_) return;
        EntityBound::Position where{0, 0};
        if (entities_.exceeded(document(), size_, where)) refuseExpansion(where);
    }

    /* An element takes the defaults of its declared attributes over, as
     * copies: they count as text the declarations produce. */
    void startElement(const XMLElementDecl &elemDecl, const unsigned int urlId,
                      const XMLCh *const elemPrefix, const RefVectorOf<XMLAttr> &attrList,
                      const XMLSize_t attrCount, const bool isEmpty, const bool isRoot) override {
        if (defaults_) {
            std::uint64_t copied = 0;
            for (XMLSize_t i = 0; i < attrCount; ++i) {
                const XMLAttr *attr = attrList.elementAt(i);
                if (!attr->getSpecified()) copied += XMLString::stringLen(attr->getValue());
            }
            if (copied && entities_.defaultsExceed(copied, size_)) refuseExpansion(locationNow());
        }
        XercesDOMParser::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty,
                                      isRoot);
    }

    /* The document holds only the versions it knows (1.0, 1.1) and throws
     * on any other "1.x" the scanner lets through; the version as declared
     * is kept here so that the reader can refuse it by its own status. */
    void XMLDecl(const XMLCh *const version, const XMLCh *const encoding,
                 const XMLCh *const standalone, const XMLCh *const actualEncoding) override {
        if (!declared_) {
            declared_ = true;
            declaredVersion_ = version ? version : u"";
            encoding_ = actualEncoding ? actualEncoding : u"";
        }
        const bool known = XMLString::equals(version, XMLUni::fgVersion1_0) ||
                           XMLString::equals(version, XMLUni::fgVersion1_1);
        XercesDOMParser::XMLDecl(known ? version : nullptr, encoding, standalone, actualEncoding);
    }

    /* The version of the document's declaration; none without one. */
    const XMLCh *declaredVersion() const { return declared_ ? declaredVersion_.c_str() : nullptr; }

  private:
    InputSource *resolveEntity(XMLResourceIdentifier *resource) override {
        refuse(u"External resource refused: ", resource ? resource->getSystemId() : nullptr,
               resource ? resource->getLocator() : nullptr);
        return nullptr;
    }

    const Locator *currentLocation() const {
        return getScanner() ? getScanner()->getLocator() : nullptr;
    }

    EntityBound::Position locationNow() const {
        const Locator *where = currentLocation();
        return where ? EntityBound::Position{where->getLineNumber(), where->getColumnNumber()}
                     : EntityBound::Position{0, 0};
    }

    /* The document as text, decoded once a parse. */
    std::u16string_view document() {
        if (decoded_.empty() && size_ > 0)
            decoded_ = decodedText(text_, size_, encoding_.empty() ? u"UTF-8" : encoding_.c_str());
        return decoded_;
    }

    [[noreturn]] void refuseExpansion(const EntityBound::Position &where) {
        if (handler_)
            handler_->error(SAXParseException(u"Entity expansion too large for the document", u"",
                                              u"", where.line, where.column));
        throw ExpansionRefused();
    }

    void refuse(const XMLCh *what, const XMLCh *systemId, const Locator *where) {
        if (!handler_) return;
        std::u16string message(what);
        if (systemId) message += systemId;
        if (where) {
            handler_->error(SAXParseException(message.c_str(), *where));
        } else {
            handler_->error(SAXParseException(message.c_str(), u"", u"", 0, 0));
        }
    }

    ParserErrorHandler *handler_ = nullptr;
    const char *text_ = nullptr;
    XMLSize_t size_ = 0;
    EntityBound entities_;
    std::u16string decoded_;
    bool defaults_ = false; // the DTD declares attribute lists
    bool declared_ = false;
    std::u16string declaredVersion_;
    std::u16string encoding_;
};

/* Releases what the DOM's load-save interface made, also on exceptions. */
template <typename T> struct Releaser {
    void operator()(T *object) const { object->release(); }
};
template <typename T> using Released = std::unique_ptr<T, Releaser<T>>;

char *declaredText(const XMLCh *text) {
    if (!text || !*text) return nullptr;
    return UTF8Transcoder::transcode(text);
}

} // namespace

/* Start of the XML library when libsheaf is loaded. */
SHEAF_Xerces::SHEAF_Xerces() : errorText(), ready(false) {
    try {
        XMLPlatformUtils::Initialize(XMLUni::fgXercescDefaultLocale, nullptr, nullptr, nullptr);
        sheaf_trace("successfully initialized Xerces system\n");
        ready = UTF8Transcoder::init();
    } catch (const XMLException &e) {
        char *message = XMLString::transcode(e.getMessage());
        errorText = message ? message : "XML library failed to start";
        XMLString::release(&message);
    } catch (...) {
        errorText = "XML library failed to start";
    }
}

SHEAF_Xerces::~SHEAF_Xerces() {
    try {
        sheaf::dom::releaseSharedConverter();
        XMLPlatformUtils::Terminate();
    } catch (...) {
        /* Unloading goes on whatever the library says. */
    }
}

SHEAF_Xerces SHEAF_XercesObj;

extern "C" {

/*
 * initializeDocumentInfo - every field zero or NULL.
 */
void initializeDocumentInfo(document_info_s *info) {
    if (info) *info = document_info_s{};
}

/*
 * createDOMDocument - an empty document of the record's XML version and
 * standalone flag; the encoding must be given but the serialiser fixes it.
 */
parser_result_s createDOMDocument(document_info_s *info) {
    if (!info) return result(SHEAF_ERR_ARG_MISSING);
    if (!info->xmlVersion || !info->encoding) return result(SHEAF_ERR_NAME_MISSING);
    if (!SHEAF_XercesObj.ready) {
        sheaf_trace("%s", SHEAF_XercesObj.errorText.c_str());
        return result(SHEAF_ERR_XML_NOT_INIT);
    }
    return guardedResult("createDOMDocument", [&] {
        DOMImplementation *impl = DOMImplementation::getImplementation();
        if (!impl) {
            sheaf_trace("DOMImplementation::getImplementation() returned NULL");
            return result(SHEAF_ERR_XML_NOT_INIT);
        }
        XStr version(info->xmlVersion);
        if (!version.valid()) return result(SHEAF_ERR_INVALID);
        DOMDocument *doc = newIndexedDocument(impl);
        try {
            doc->setXmlVersion(version.get());
            doc->setXmlStandalone(info->standalone != 0);
        } catch (...) {
            doc->release();
            throw;
        }
        info->document = doc;
        return result(SHEAF_OK);
    });
}

/*
 * destroyDOMDocument - release a document of createDOMDocument with all it
 * holds; NULL ignored.
 */
void destroyDOMDocument(DOMDocument *document) {
    if (document) guardedVoid("destroyDOMDocument", [&] { document->release(); });
}

/*
 * getDOMDocument - parse text (NUL-terminated UTF-8, not copied) into info.
 * On every code the record may hold a parser and input source for
 * destroyParser; document and texts are set only on 0.
 */
parser_result_s getDOMDocument(const char *text, document_info_s *info,
                               sheaf_int_object_s * /*ticket*/) {
    initializeDocumentInfo(info);
    if (!text || !info) return result(SHEAF_ERR_ARG_MISSING);
    if (!SHEAF_XercesObj.ready) {
        sheaf_trace("%s", SHEAF_XercesObj.errorText.c_str());
        return result(SHEAF_ERR_XML_NOT_INIT);
    }
    const XMLSize_t size = std::strlen(text);
    info->inputSource = guarded("getDOMDocument", static_cast<MemBufInputSource *>(nullptr), [&] {
        return new MemBufInputSource(reinterpret_cast<const XMLByte *>(text), size, kSystemId,
                                     false, XMLPlatformUtils::fgMemoryManager);
    });
    if (!info->inputSource) {
        sheaf_trace("cannot allocate memory buffer ");
        return result(SHEAF_ERR_PARSER_FAILURE);
    }
    auto *parser = guarded("getDOMDocument", static_cast<SafeDOMParser *>(nullptr),
                           [] { return new SafeDOMParser; });
    info->parser = parser;
    if (!parser) {
        sheaf_trace("cannot allocate parser");
        return result(SHEAF_ERR_PARSER_FAILURE);
    }

    ParserErrorHandler handler;
    parser->attach(&handler, text, size);
    bool parsed = guarded("parsing", false, [&] {
        try {
            parser->parse(*info->inputSource);
        } catch (const ExpansionRefused &) {
            /* Reported to the handler: a complaint like any other. */
        }
        return true;
    });
    parser->detach();
    if (!parsed) return result(SHEAF_ERR_PARSER_FAILURE);
    if (handler.didErrorOccur()) {
        sheaf_trace("parsing failed with message\n");
        return result(SHEAF_ERR_PARSER_COMPLAINT, handler.getLineNumber(),
                      handler.getColumnNumber());
    }
    return guardedResult("getDOMDocument", [&] {
        DOMDocument *doc = parser->getDocument();
        if (!doc) return result(SHEAF_ERR_PARSER_FAILURE);
        info->xmlVersion = declaredText(parser->declaredVersion());
        info->encoding = declaredText(doc->getXmlEncoding());
        info->standalone = doc->getXmlStandalone() ? 1 : 0;
        info->document = doc;
        return result(SHEAF_OK);
    });
}

/*
 * destroyDocumentInfoContents - free the texts of a parsed record; the record
 * itself is the caller's.
 */
void destroyDocumentInfoContents(document_info_s info) {
    delete[] info.xmlVersion;
    delete[] info.encoding;
}

/*
 * destroyParser - delete the parser (which frees its document) and then the
 * input source; fields set NULL.
 */
void destroyParser(document_info_s *info) {
    if (!info) return;
    guardedVoid("destroyParser", [&] {
        XercesDOMParser *parser = info->parser;
        info->parser = nullptr;
        info->document = nullptr;
        delete parser;
    });
    guardedVoid("destroyParser", [&] {
        MemBufInputSource *source = info->inputSource;
        info->inputSource = nullptr;
        delete source;
    });
}

/*
 * writeJDFJobTicket - the document as UTF-8 text, pretty-printed where the
 * serialiser allows it; NULL for NULL or on failure. Freed with
 * releaseXMLBuffer.
 */
char *writeJDFJobTicket(DOMDocument *document) {
    if (!document) return nullptr;
    return guarded("writeJDFJobTicket", static_cast<char *>(nullptr), [&]() -> char * {
        auto *impl = static_cast<DOMImplementationLS *>(document->getImplementation());
        if (!impl) return nullptr;
        Released<DOMLSSerializer> serializer(impl->createLSSerializer());
        DOMConfiguration *config = serializer->getDomConfig();
        if (config->canSetParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true))
            config->setParameter(XMLUni::fgDOMWRTFormatPrettyPrint, true);
        Released<DOMLSOutput> output(impl->createLSOutput());
        output->setEncoding(u"UTF-8");
        MemBufFormatTarget target(kOutputInitialCapacity);
        output->setByteStream(&target);
        if (!serializer->write(document, output.get())) return nullptr;
        return XMLString::replicate(reinterpret_cast<const char *>(target.getRawBuffer()));
    });
}

/*
 * releaseXMLBuffer - free a text of writeJDFJobTicket; NULL ignored.
 */
void releaseXMLBuffer(char *text) {
    if (text) XMLString::release(&text, XMLPlatformUtils::fgMemoryManager);
}

} // extern "C"
