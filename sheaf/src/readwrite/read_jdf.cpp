/*
 * read_jdf.cpp - the reader entry: the XML checks (version 1.0, UTF-8), the
 * JDF node and its attributes, and the passes over the node's children:
 * comments, node info and authentication, then the resource pool, the audit
 * pool, and the resource link pool last.
 *
 * Problems with the text as XML end the read with a code, line and column;
 * problems inside the JDF content are traced and skipped so that as much of
 * the ticket as possible is read.
 */
#include "jobnode_internal.h"
#include "read_internal.h"
#include "sheaf_jdf_writer.h"

#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;

namespace {

const char kXMLVersion[] = "1.0";
const char kEncoding[] = "UTF-8";

parser_result_s code(int status) { return parser_result_s{status, 0, 0}; }

char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/* Encoding names match without regard to case, in ASCII: the host's
 * locale has no say over a name of the XML declaration. */
bool sameEncodingName(const char *a, const char *b) {
    for (; *a && *b; ++a, ++b)
        if (asciiLower(*a) != asciiLower(*b)) return false;
    return *a == *b;
}

/* The two values of the activation rule, remembered over the walk. */
struct Activation {
    enum Kind { None, Held, Active, Informative } kind = None;
    int holdAction = 0;
};

/* A job-hold store, returning its status. */
int storeHold(sheaf_int_object_s *job, int value) {
    return setIntegerAttribute(job, "job-hold", value);
}

/* The named features of a NamedFeatures text: words in pairs (name,
 * value); a last word without partner is dropped. The status of the set. */
int readNamedFeatures(sheaf_int_object_s *job, const char *text) {
    std::vector<std::string> words = splitTokens(text, " ");
    sheaf_int_attr_s *attr = nullptr;
    int status = newAttribute(&attr, "job-named-features", VT_OBJECT, nullptr);
    if (status != SHEAF_OK) return status;
    std::vector<sheaf_int_object_s *> made;
    for (size_t i = 0; i + 1 < words.size(); i += 2) {
        sheaf_int_object_s *feature = nullptr;
        if (newNamedFeature(&feature, words[i].c_str(), words[i + 1].c_str()) != SHEAF_OK) continue;
        if (addValue(attr, feature) != SHEAF_OK) {
            destroy(feature);
            continue;
        }
        made.push_back(feature);
    }
    status = set(job, attr);
    destroyAttribute(attr);
    if (status != SHEAF_OK)
        for (sheaf_int_object_s *f : made)
            destroy(f);
    return status;
}

/* Frees what one read holds of the parser, the node record and the list. */
struct ReadResources {
    document_info_s info{};
    jdf_node_info_s node{};
    element_info_s **children = nullptr;
    ~ReadResources() {
        freeElementList(children);
        destroyJDFNodeInfoContents(node);
        destroyParser(&info);
        destroyDocumentInfoContents(info);
    }
};

} // namespace

extern "C" {

/*
 * readJDFString() - fill ticket from JDF text: parse and check it, find the
 * JDF node, read its attributes, then its children in their fixed order.
 */
SHEAF_API parser_result_s readJDFString(const char *text, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readJDFString \n");
    if (!text || !ticket) return code(SHEAF_ERR_ARG_MISSING);
    int status = initExtensions();
    if (status != SHEAF_OK) return code(status);
    ReadResources read;
    parser_result_s r = getDOMDocumentInfo(text, &read.info, ticket);
    if (r.code != SHEAF_OK) return r;
    status = getJDFNodeInfo(read.info.document, &read.node, ticket);
    if (status == SHEAF_OK) status = readJDFNodeAttributes(read.node.node, ticket);
    if (status == SHEAF_OK) {
        parser_result_s listed = getJDFNodeChildren(read.node.node, &read.children);
        if (listed.code != SHEAF_OK && listed.code != SHEAF_ERR_NO_CHILDREN)
            traceParserError(listed);
        bool pool = false, linkPool = false;
        for (element_info_s **c = read.children; c && *c; ++c) {
            pool = pool || isNamed(*c, "ResourcePool");
            linkPool = linkPool || isNamed(*c, "ResourceLinkPool");
        }
        if (!pool || !linkPool)
            sheaf_trace("invalid job ticket: no ResourcePool or ResourceLinkPool \n");
        readSetupExtensions(read.node.node, ticket);
        setStringAttribute(ticket, "jt-syntax-version-from-jt", read.node.Version);
        readJDFVersionCurrent(read.children, ticket);
    }
    sheaf_trace("<< Leaving readJDFString \n");
    return code(status);
}

/*
 * getDOMDocumentInfo() - parse the text and accept only XML 1.0 in UTF-8
 * (any case), also when the declaration or its encoding is left out; the
 * declared encoding, or "UTF-8" without one, becomes the ticket's
 * jt-charset. On any failure the record holds nothing.
 */
SHEAF_API parser_result_s getDOMDocumentInfo(const char *text, document_info_s *info,
                                             sheaf_int_object_s *ticket) {
    if (!info) return code(SHEAF_ERR_ARG_MISSING);
    auto release = [info] {
        destroyParser(info);
        destroyDocumentInfoContents(*info);
        initializeDocumentInfo(info);
    };
    parser_result_s r = getDOMDocument(text, info, ticket);
    if (r.code != SHEAF_OK) {
        if (r.code == SHEAF_ERR_XML_NOT_INIT)
            sheaf_trace("call to getDOMDocument failed: parser init failed\n");
        else
            sheaf_trace("call to getDOMDocument failed. \n");
        release();
        return r;
    }
    /* A document without a declaration is XML 1.0, and one that declares no
     * encoding is UTF-8: this text has no room for a UTF-16 byte-order mark. */
    const char *version = info->xmlVersion ? info->xmlVersion : kXMLVersion;
    const char *encoding = info->encoding ? info->encoding : kEncoding;
    if (std::strcmp(version, kXMLVersion) != 0) {
        sheaf_trace("invalid job ticket: unsupported XML version, %s \n", version);
        release();
        return code(SHEAF_ERR_XML_VERSION);
    }
    if (!sameEncodingName(encoding, kEncoding)) {
        sheaf_trace("invalid job ticket: unsupported encoding, %s \n", encoding);
        release();
        return code(SHEAF_ERR_ENCODING);
    }
    int status = setStringAttribute(ticket, "jt-charset", encoding);
    if (status != SHEAF_OK) {
        sheaf_trace("call to setStringAttribute failed: error code %d \n", status);
        release();
        return code(status);
    }
    return code(SHEAF_OK);
}

/* getJDFNodeInfo() - the JDF node; a JobID that is not empty becomes job-id. */
SHEAF_API int getJDFNodeInfo(xercesc::DOMDocument *document, jdf_node_info_s *info,
                             sheaf_int_object_s *ticket) {
    parser_result_s r = getJDFNode(document, info);
    if (r.code != SHEAF_OK) {
        sheaf_trace("call to getJDFNode failed: error code %d \n", r.code);
        return r.code;
    }
    if (info->JobID && *info->JobID) {
        int status = setStringAttribute(getJob(ticket), "job-id", info->JobID);
        if (status != SHEAF_OK) {
            sheaf_trace("call to setStringAttribute for %s failed: error code %d \n", "job-id",
                        status);
            return status;
        }
    }
    return SHEAF_OK;
}

/*
 * readJDFNodeAttributes() - the root attributes into ticket and job. The
 * status is that of the last hold, hold-action or snapshot-name store; the
 * other stores are not checked.
 */
SHEAF_API int readJDFNodeAttributes(DOMElement *node, sheaf_int_object_s *ticket) {
    sheaf_int_object_s *job = getJob(ticket);
    AttrList attrs;
    parser_result_s listed = getAttrs(node, attrs.out());
    if (listed.code != SHEAF_OK) return listed.code;
    int status = SHEAF_OK;
    Activation activation;
    for (attribute_value_s *a : attrs) {
        const std::string name = a->name;
        const char *value = a->value;
        if (name == "Version") {
            setStringAttribute(ticket, "jt-syntax-version-from-jt", value);
        } else if (name == "TemplateVersion") {
            setStringAttribute(ticket, "jt-version", value);
        } else if (name == "JobPartID") {
            setStringAttribute(job, "job-internal-id", value);
        } else if (name == "NamedFeatures") {
            readNamedFeatures(job, value);
        } else if (name == "ID") {
            setStringAttribute(ticket, "jt-jdf-node-id", value);
        } else if (name == "DescriptiveName") {
            setStringAttribute(job, "job-jdf-node-name", value);
        } else if (name == "Status") {
            setIntegerAttribute(job, "job-jdf-node-status", fromStrGetJobStatus(value));
        } else if (name == "StatusDetails") {
            setIntegerAttribute(job, "job-jdf-node-status-details", fromStrGetJobStatusDetails(value));
        } else if (name == "Activation") {
            if (std::strcmp(value, "Held") == 0) {
                activation.kind = Activation::Held;
                status = storeHold(job, 1);
            } else if (std::strcmp(value, "Active") == 0) {
                activation.kind = Activation::Active;
            } else if (std::strcmp(value, "Informative") == 0) {
                activation.kind = Activation::Informative;
            }
        } else if (name == "velacrest:ActivationDetails") {
            activation.holdAction = fromStrGetHoldAction(value);
            status = setIntegerAttribute(job, "job-hold-action", activation.holdAction);
        } else if (name == "velacrest:SnapshotName") {
            status = setStringAttribute(job, "job-snapshot-name", value);
            if (status != SHEAF_OK)
                sheaf_trace("call to setStringAttribute failed for %s: internal error \n",
                            "job-snapshot-name");
        }
    }
    /* the inverse of the writer's hold rule */
    int a = activation.holdAction;
    if (activation.kind == Activation::Active && (a == 0 || (a >= 3 && a <= 6)))
        status = storeHold(job, 0);
    else if (activation.kind == Activation::Held && a >= 0 && a <= 2)
        status = storeHold(job, 1);
    else if (activation.kind == Activation::Informative)
        status = storeHold(job, -1);
    return status;
}

/*
 * readJDFVersionCurrent() - the node's children: comments, node info and
 * authentication in document order, then the resource pool, the audit pool
 * (which finds the media read from the resource pool), and the link pools.
 */
SHEAF_API int readJDFVersionCurrent(element_info_s **children, sheaf_int_object_s *ticket) {
    sheaf_trace(">> Entering readJDFVersionCurrent \n");
    sheaf_int_object_s *job = getJob(ticket);
    ReadScope scope;
    DOMElement *resourcePool = nullptr;
    DOMElement *auditPool = nullptr;
    jobnode::JobComments comments(job);
    for (element_info_s **c = children; c && *c; ++c) {
        readExtensions(*c, ticket);
        sheaf_trace("reading JDF Node child element %s \n", (*c)->name);
        if (isNamed(*c, "Comment")) {
            jobnode::readComment((*c)->element, ticket, &comments);
        } else if (isNamed(*c, "NodeInfo")) {
            readNodeInfoElement((*c)->element, ticket);
        } else if (isNamed(*c, "ResourcePool")) {
            resourcePool = (*c)->element;
        } else if (isNamed(*c, "AuditPool")) {
            auditPool = (*c)->element;
        } else if (isNamed(*c, "velacrest:Authentication")) {
            ElementAttr login((*c)->element, "LoginName");
            ElementAttr password((*c)->element, "Password");
            if (login.value()) setStringAttribute(job, "job-authentication-login-name", login.value());
            if (password.value()) setStringAttribute(job, "job-authentication-password", password.value());
        }
    }
    comments.commit();
    auto **mediaList = static_cast<id_element_s **>(std::calloc(1, sizeof(id_element_s *)));
    if (resourcePool) readResourcePoolElement(resourcePool, ticket, &mediaList);
    if (auditPool) readAuditPoolElement(auditPool, ticket, mediaList);
    destroyIdElementList(mediaList);
    for (element_info_s **c = children; c && *c; ++c)
        if (isNamed(*c, "ResourceLinkPool")) readResourceLinkPoolElement((*c)->element, ticket);
    sheaf_trace("<< Leaving readJDFVersionCurrent \n");
    return SHEAF_OK;
}

} // extern "C"
