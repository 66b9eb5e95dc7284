/*
 * read_layout_element.cpp - the LayoutElement resources back into the
 * job's documents (file, page count, format, checksum, separations,
 * container), and the colour control bar of the Layout resource.
 */
#include "layout_internal.h"
#include "read_internal.h"

#include "sheaf_color.h"
#include "sheaf_keywords.h"

#include <cstring>

using namespace sheaf::rw;
using namespace sheaf::layout;
using xercesc::DOMElement;

namespace {

void clearAttr(sheaf_int_object_s *object, const char *name, const char *valueType) {
    setList(object, name, valueType, {});
}

/* Append {id, object} to the NULL-terminated list; 0 or 1. */
int appendIdObject(id_object_s ***list, const char *id, sheaf_int_object_s *object) {
    size_t n = 0;
    while (*list && (*list)[n])
        ++n;
    auto *entry = static_cast<id_object_s *>(std::malloc(sizeof(id_object_s)));
    char *copy = sheaf::copyText(id);
    auto **grown = entry && copy ? static_cast<id_object_s **>(std::realloc(*list, (n + 2) * sizeof(id_object_s *)))
                                 : nullptr;
    if (!grown) {
        std::free(entry);
        std::free(copy);
        return SHEAF_ERR_MEMORY;
    }
    entry->ID = copy;
    entry->object = object;
    grown[n] = entry;
    grown[n + 1] = nullptr;
    *list = grown;
    return SHEAF_OK;
}

} // namespace

extern "C" {

/* createContainerObject() - a container (format "application/zip" unless said) from a FileSpec. */
SHEAF_API int createContainerObject(sheaf_int_object_s **out, DOMElement *fileSpec) {
    sheaf_trace(">> Entering createContainerObject \n");
    if (!out || newContainer(out, "application/zip", nullptr) != SHEAF_OK) {
        sheaf_trace("call to newContainer failed in createContainerObject: internal error \n");
        return SHEAF_ERR_MEMORY;
    }
    std::string text;
    if (attrValue(fileSpec, "MimeType", &text))
        setStringAttribute(*out, "container-format", fromStrGetContainerFormat(text.c_str()));
    if (attrValue(fileSpec, "URL", &text)) setStringAttribute(*out, "container-filename", text.c_str());
    sheaf_trace("<< Leaving createContainerObject \n");
    return SHEAF_OK;
}

/* readContainerElement() - the container each FileSpecRef of the FileSpec names. */
SHEAF_API int readContainerElement(DOMElement *fileSpec, sheaf_int_object_s **document, id_element_s **fileList) {
    sheaf_trace(">> Entering readContainerElement \n");
    int status = SHEAF_OK;
    ElementList containers;
    getElements(fileSpec, containers.out());
    for (element_info_s *c : containers) {
        if (!isNamed(c, "Container")) continue;
        ElementList refs;
        getElements(c->element, refs.out());
        for (element_info_s *ref : refs) {
            std::string id;
            if (!isNamed(ref, "FileSpecRef") || !attrValue(ref->element, "rRef", &id)) continue;
            /* the first FileSpec of the ID, found through the reader's index */
            id_element_s *named = listedMediaEntry(fileList, id.c_str(), false);
            if (!named) continue;
            sheaf_int_object_s *container = nullptr;
            status = createContainerObject(&container, named->element);
            if (status == SHEAF_OK && setObjectAttribute(*document, "document-container", container) != SHEAF_OK)
                destroy(container);
        }
    }
    sheaf_trace("<< Leaving readContainerElement \n");
    return status;
}

/*
 * saveLayoutElementToDocument() - the document's file, page count,
 * checksum, format (by version first, then MIME type), container and
 * separations to discard.
 */
SHEAF_API int saveLayoutElementToDocument(DOMElement *element, sheaf_int_object_s **document,
                                          id_element_s **fileList) {
    sheaf_trace(">> Entering saveLayoutElementToDocument \n");
    if (!document || !*document) return SHEAF_ERR_INVALID;
    sheaf_int_object_s *doc = *document;
    std::vector<std::string> separations;
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        std::string text;
        if (isNamed(c, "velacrest:DiscardPDLSeparation")) {
            if (attrValue(c->element, "Name", &text)) separations.push_back(text);
            continue;
        }
        if (!isNamed(c, "FileSpec")) continue;
        std::string mime, version;
        bool hasMime = false, hasVersion = false;
        AttrList attrs;
        getAttrs(c->element, attrs.out());
        for (attribute_value_s *a : attrs) {
            if (sameText(a->name, "URL")) setStringAttribute(doc, "document-file-name", a->value);
            if (sameText(a->name, "velacrest:NPage")) {
                int pages = -1;
                if (!convertStringToInt(a->value, &pages)) pages = -1;
                setIntegerAttribute(doc, "document-number-pages", pages);
            }
            if (sameText(a->name, "Checksum")) setStringAttribute(doc, "document-checksum", a->value);
            if (sameText(a->name, "MimeType")) hasMime = true, mime = a->value;
            if (sameText(a->name, "MimeTypeVersion")) hasVersion = true, version = a->value;
        }
        const char *format = hasVersion ? fromStrGetDocumentFormatVersion(version.c_str()) : nullptr;
        if (!format && hasMime) format = fromStrGetDocumentFormat(mime.c_str());
        if (format)
            setStringAttribute(doc, "document-format", format);
        else
            clearAttr(doc, "document-format", VT_STRING);
        readContainerElement(c->element, document, fileList);
    }
    std::vector<void *> texts;
    for (std::string &s : separations)
        texts.push_back(s.data());
    setList(doc, "document-separations-to-discard", VT_STRING, texts);
    sheaf_trace("<< Leaving saveLayoutElementToDocument \n");
    return SHEAF_OK;
}

/* readJobColorProfileReference() - the job's output profile reference of ElementColorParams. */
SHEAF_API void readJobColorProfileReference(DOMElement *element, sheaf_int_object_s *job) {
    DOMElement *fileSpec = firstChildNamed(firstChildNamed(element, "ElementColorParams"), "FileSpec");
    std::string name;
    if (fileSpec && attrValue(fileSpec, "UserFileName", &name))
        setStringAttribute(job, "job-color-profile-reference-output", name.c_str());
}

/*
 * readLayoutElementResource() - the first layout element of a read fills
 * the job's first document, every later one a new document, so the pool's
 * order of layout elements is the order of the documents.
 */
SHEAF_API int readLayoutElementResource(DOMElement *element, sheaf_int_object_s *ticket,
                                        id_object_s ***layoutList, id_element_s **fileList) {
    sheaf_trace(">> Entering readLayoutElementResource \n");
    sheaf_int_object_s *job = getJob(ticket);
    sheaf_int_object_s **documents = job ? getDocuments(job) : nullptr;
    if (!documents || !layoutList) return SHEAF_ERR_MEMORY;
    readJobColorProfileReference(element, job);
    sheaf_int_object_s *document = nullptr;
    if ((!*layoutList || !(*layoutList)[0]) && documents[0]) {
        document = documents[0];
    } else {
        int status = newDocument(&document, nullptr);
        if (status == SHEAF_OK) status = addDocument(job, document);
        if (status != SHEAF_OK) return status;
    }
    saveLayoutElementToDocument(element, &document, fileList);
    std::string id;
    if (!attrValue(element, "ID", &id)) id = "doc0";
    appendIdObject(layoutList, id.c_str(), document);
    sheaf_trace("<< Leaving readLayoutElementResource \n");
    return SHEAF_OK;
}

/* readInlineLayoutElementResource() - the layout elements standing in the element or its run lists. */
SHEAF_API int readInlineLayoutElementResource(DOMElement *element, sheaf_int_object_s *ticket,
                                              id_object_s ***layoutList, id_element_s **fileList) {
    int last = SHEAF_OK;
    auto read = [&](DOMElement *e) {
        int status = readLayoutElementResource(e, ticket, layoutList, fileList);
        if (status != SHEAF_OK) last = status;
    };
    ElementList children;
    getElements(element, children.out());
    for (element_info_s *c : children) {
        if (isNamed(c, "LayoutElement")) read(c->element);
        if (!isNamed(c, "RunList")) continue;
        ElementList inner;
        getElements(c->element, inner.out());
        for (element_info_s *i : inner)
            if (isNamed(i, "LayoutElement")) read(i->element);
    }
    return last;
}

/* setColorControlBarAttribute() - the strip type of the first colour control strip, or "None"; 3. */
SHEAF_API int setColorControlBarAttribute(DOMElement *layout, sheaf_int_object_s *job) {
    DOMElement *strip = firstChildNamed(firstChildNamed(layout, "MarkObject"), "ColorControlStrip");
    if (!strip) return SHEAF_ERR_UNKNOWN_ATTR;
    AttrList attrs;
    getAttrs(strip, attrs.out());
    for (attribute_value_s *a : attrs) {
        if (sameText(a->name, "StripType")) {
            setStringAttribute(job, "job-color-control-bar-type", a->value);
            return SHEAF_ERR_UNKNOWN_ATTR;
        }
        if (sameText(a->name, "NoOp") && sameText(a->value, "true")) {
            setStringAttribute(job, "job-color-control-bar-type", "None");
            return SHEAF_ERR_UNKNOWN_ATTR;
        }
    }
    clearAttr(job, "job-color-control-bar-type", VT_STRING);
    return SHEAF_ERR_UNKNOWN_ATTR;
}

/* readLayoutResource() - the colour control bar of the Layout; 3. */
SHEAF_API int readLayoutResource(DOMElement *element, sheaf_int_object_s *ticket) {
    return setColorControlBarAttribute(element, getJob(ticket));
}

} // extern "C"
