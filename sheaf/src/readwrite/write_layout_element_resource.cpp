/*
 * write_layout_element_resource.cpp - where a document's pages come from:
 * its LayoutElement with the FileSpec of its file, and one FileSpec
 * resource per distinct container the documents are packed in.
 */
#include "layout_internal.h"

#include "sheaf_color.h"
#include "sheaf_keywords.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace {

/* A resource without a link in the pool; NULL on failure (traced). */
DOMElement *newParameterResource(jdf_template_info_s *context, const char *name, const std::string &id) {
    resource_info_s info{};
    info.name = name;
    info.ID = id.c_str();
    info.Class = "Parameter";
    info.Status = "Available";
    parser_result_s r = createResourceElement(getResourcePoolElement(context), nullptr, &info);
    traceParserError(r);
    return r.code == SHEAF_OK ? info.resource : nullptr;
}

std::string containerId(int number) { return "Container" + formatInt(number); }

void setTraced(DOMElement *element, const char *name, const char *value) {
    if (element && value) traceParserError(setAttr(element, name, value));
}

thread_local ContainerIndex *currentContainers = nullptr;

} // namespace

namespace sheaf::layout {

ContainerIndex::ContainerIndex(sheaf_int_object_s ***list) : list_(list), outer_(currentContainers) {
    for (sheaf_int_object_s **p = list && *list ? *list : nullptr; p && *p; ++p) {
        std::string key;
        if (containerKey(*p, &key)) byKey_.emplace(key, count_);
        ++count_;
    }
    currentContainers = this;
}

ContainerIndex::~ContainerIndex() { currentContainers = outer_; }

ContainerIndex *ContainerIndex::of(sheaf_int_object_s ***list) {
    for (ContainerIndex *index = currentContainers; index; index = index->outer_) {
        if (index->list_ != list) continue;
        /* in step when the list still ends where the index does */
        return *list && (*list)[index->count_] == nullptr ? index : nullptr;
    }
    return nullptr;
}

int ContainerIndex::find(const std::string &key) const {
    auto hit = byKey_.find(key);
    return hit == byKey_.end() ? -1 : hit->second;
}

void ContainerIndex::appended(const std::string *key) {
    if (key) byKey_.emplace(*key, count_);
    ++count_;
}

bool containerKey(sheaf_int_object_s *container, std::string *key) {
    if (objectType(container) != "SHEAF_CONTAINER") return false;
    key->clear();
    for (const char *name : {"container-filename", "container-format"}) {
        Attr attr(container, name);
        if (!attr.get()) {
            key->push_back('\x01');
            continue;
        }
        const char *type = getValueType(attr.get());
        if (!type || std::strcmp(type, VT_STRING) != 0) return false;
        /* attributesEqual compares the texts as a multiset */
        std::vector<std::string> texts;
        for (void *p : attr.pointers())
            texts.emplace_back(p ? static_cast<const char *>(p) : "");
        std::sort(texts.begin(), texts.end());
        key->append(std::to_string(texts.size())).push_back(':');
        for (const std::string &text : texts)
            key->append(std::to_string(text.size())).append(":").append(text);
        key->push_back('\x02');
    }
    return true;
}

} // namespace sheaf::layout

extern "C" {

/* writeFileSpec() - the container's FileSpec resource with its file and MIME type. */
SHEAF_API int writeFileSpec(jdf_template_info_s *context, sheaf_int_object_s *container, int number) {
    DOMElement *fileSpec = newParameterResource(context, "FileSpec", containerId(number));
    if (!fileSpec) return SHEAF_ERR_MEMORY;
    std::string text;
    setTraced(fileSpec, "URL", stringValue(container, "container-filename", &text) ? text.c_str() : "");
    if (stringValue(container, "container-format", &text))
        if (const char *mime = getContainerFormatString(text.c_str())) setTraced(fileSpec, "MimeType", mime);
    return SHEAF_OK;
}

/*
 * findContainerObject() - the number of the document's container among
 * those written for this ticket; a container not met before gets its
 * FileSpec resource and the next number.
 */
SHEAF_API int findContainerObject(jdf_template_info_s *context, sheaf_int_object_s *document,
                                  sheaf_int_object_s ***containers) {
    auto *container = static_cast<sheaf_int_object_s *>(firstObject(document, "document-container"));
    if (!container || !containers) return -1;
    ContainerIndex *index = ContainerIndex::of(containers);
    std::string key;
    const bool keyed = index && containerKey(container, &key);
    int n = 0;
    if (keyed) {
        const int found = index->find(key);
        if (found >= 0) return found;
        n = index->count();
    } else {
        for (; *containers && (*containers)[n]; ++n)
            if (containerEquals((*containers)[n], container)) return n;
    }
    writeFileSpec(context, container, n);
    auto **grown = static_cast<sheaf_int_object_s **>(std::realloc(*containers, (n + 2) * sizeof(sheaf_int_object_s *)));
    if (!grown) {
        sheaf_trace("memory allocation for containerList failed: internal error \n");
        return -2;
    }
    grown[n] = container;
    grown[n + 1] = nullptr;
    *containers = grown;
    if (index) index->appended(keyed ? &key : nullptr);
    return n;
}

/* writeContainer() - a document in a container reads it deflated from the container's FileSpec. */
SHEAF_API void writeContainer(jdf_template_info_s *context, sheaf_int_object_s *document,
                              sheaf_int_object_s ***containers, DOMElement *fileSpec) {
    int n = findContainerObject(context, document, containers);
    if (n < 0 || !fileSpec) return;
    setTraced(fileSpec, "Compression", "Deflate");
    DOMElement *ref = appendElement(appendElement(fileSpec, "Container"), "FileSpecRef");
    setTraced(ref, "rRef", containerId(n).c_str());
}

/*
 * writeDocumentRef() - the document's LayoutElement: its FileSpec (file,
 * page count, MIME type and version, checksum, container) and the
 * separations to leave out. Texts are written whole, however long.
 */
SHEAF_API void writeDocumentRef(jdf_template_info_s *context, sheaf_int_object_s *document,
                                const char *id, sheaf_int_object_s ***containers) {
    if (!context || !id) return;
    DOMElement *layoutElement = newParameterResource(context, "LayoutElement", id);
    if (!layoutElement) return;
    DOMElement *fileSpec = appendElement(layoutElement, "FileSpec");
    int pages = 0;
    if (intValue(document, "document-number-pages", &pages) && pages != 0)
        setTraced(fileSpec, "velacrest:NPage", formatInt(pages).c_str());
    std::string text;
    setTraced(fileSpec, "URL", stringValue(document, "document-file-name", &text) ? text.c_str() : "");
    Attr separations(document, "document-separations-to-discard"); /* holds the texts */
    for (void *p : separations.pointers()) {
        DOMElement *discard = appendElement(layoutElement, "velacrest:DiscardPDLSeparation");
        setTraced(discard, "Name", static_cast<const char *>(p));
    }
    if (stringValue(document, "document-format", &text)) {
        if (const char *mime = getDocumentFormatString(text.c_str())) setTraced(fileSpec, "MimeType", mime);
        const char *version = getDocumentFormatVersionString(text.c_str());
        if (version && *version) setTraced(fileSpec, "MimeTypeVersion", version);
    }
    if (stringValue(document, "document-checksum", &text)) setTraced(fileSpec, "Checksum", text.c_str());
    writeContainer(context, document, containers, fileSpec);
}

} // extern "C"
