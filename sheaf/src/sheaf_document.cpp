/*
 * sheaf_document.cpp - the document object: one input file of a job with
 * its own settings and the thirty shared settings of its "document-" parent.
 */
#include "doc_attr_info.h"
#include "sheaf_jdp_internal.h"

#include <cstring>

namespace {

const char kDocumentPrefix[] = "document-";
constexpr size_t kChecksumDigits = 32;
const char kHexDigits[] = "0123456789ABCDEFabcdef";

/* Rows that start with a value of their own rather than no value. */
const char *const kStartValueRows[] = {"document-include-pages", nullptr};

bool isChecksum(const char *text) {
    return std::strlen(text) == kChecksumDigits && std::strspn(text, kHexDigits) == kChecksumDigits;
}

const sheaf::Rule kDocumentRules[] = {
    sheaf::notBlank("document-format"),
};

int checkDocument(void *, const char *name, sheaf_int_attr_s *attr) {
    const char *text = sheaf::holdsValue(attr) ? sheaf::firstString(attr) : nullptr;
    if (text && std::strcmp(name, "document-checksum") == 0 && !isChecksum(text)) {
        sheaf_trace("Attempted to set %s to %s, must be 32 hexadecimal digits.\n", name,
                    sheaf::traceText(name, text));
        return SHEAF_ERR_INVALID;
    }
    return sheaf::runRules(kDocumentRules, name, attr);
}

const sheaf::TypeDesc kDocument = {sheaf::kDocumentType,
                                   doc_attr_info,
                                   doc_attr_infoRows,
                                   sizeof(sheaf_document_s),
                                   nullptr,
                                   checkDocument,
                                   destroyDocument,
                                   getDocAttrValue,
                                   setDocAttrValue,
                                   cloneDocument,
                                   compareDocValue};

int makeDocument(sheaf_int_object_s **out) {
    return newDocument(out, nullptr);
}

} // namespace

extern "C" {

/*
 * newDocument() - a document of a file (copied; none leaves the name unset)
 * that selects every page, behind its "document-" shared-attribute parent.
 */
SHEAF_API int newDocument(sheaf_int_object_s **out, const char *file_name) {
    if (!out) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *document = nullptr;
    int status = sheaf::typeNewShared(kDocument, kDocumentPrefix, &document);
    if (status != SHEAF_OK) return status;
    if (file_name) status = setStringAttribute(document, "document-file-name", file_name);
    if (status == SHEAF_OK) status = sheaf::setEveryPage(document, "document-include-pages");
    if (status != SHEAF_OK) {
        destroy(document);
        return status;
    }
    *out = document;
    return SHEAF_OK;
}

/* destroyDocument() - destroy operation: frees the document's values. */
SHEAF_API void destroyDocument(sheaf_int_object_s *document) {
    sheaf::typeDestroy(kDocument, document, "destroyDocument");
}

/* getDocAttrValue() - get operation over the document's own rows. */
SHEAF_API sheaf_int_attr_s *getDocAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kDocument, data, name);
}

/* setDocAttrValue() - set operation; 3 for a shared name, which the parent takes. */
SHEAF_API int setDocAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kDocument, data, attr);
}

/* compareDocValue() - 0 when the own rows and the shared settings are equal. */
SHEAF_API int compareDocValue(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompareShared(kDocument, a, b);
}

/* cloneDocument() - a copy with copies of the document's values and shared settings. */
SHEAF_API int cloneDocument(sheaf_int_object_s **out, sheaf_int_object_s *document) {
    int status = sheaf::typeCloneShared(kDocument, out, document, makeDocument);
    if (status == SHEAF_OK) sheaf::keepUnsetRows(document, *out, kStartValueRows);
    return status;
}

/* getDocumentAttributes() - 11 own names, then the shared names behind "document-". */
SHEAF_API int getDocumentAttributes(char ***names) {
    return sheaf::typeAttributesShared(kDocument, kDocumentPrefix, names);
}

} // extern "C"
