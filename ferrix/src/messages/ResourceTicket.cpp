// ResourceTicket.cpp - resource elements through a throw-away job ticket.
#include "ResourceTicket.h"

#include "Constants.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

#include <cstring>
#include <memory>
#include <string>

namespace resource_ticket {

namespace {

// One row per kind: the element name in the written ticket, the type text that getObjectType
// answers, and the job attribute that holds such objects.
struct KindInfo {
    const char *element;
    const char *objectType;
    const char *jobAttribute;
};

const KindInfo &info(Kind kind) {
    // The kind's numeric value is the index, so the rows must stay in the order of the Kind
    // enumerators, and a new kind needs its row at the matching position.
    static const KindInfo kinds[] = {
        {"Media", "SHEAF_MEDIA", "job-media"},
        {"ScreeningParams", "SHEAF_SCREENING", "job-screenings"},
        {"velacrest:CalibrationTypeParams", "SHEAF_CALIBRATION_TYPE", "job-calibration-type"},
    };
    return kinds[static_cast<int>(kind)];
}

// Everything one conversion makes, freed on every path.
struct Work {
    sheaf_int_object_s *ticket = nullptr;
    sheaf_int_object_s *readTicket = nullptr;
    sheaf_int_attr_s *attribute = nullptr;
    char *text = nullptr;
    XMLUtil::MemBufInputSource *source = nullptr;
    XMLUtil::XercesDOMParser *parser = nullptr;
    // The order matters: the attribute goes before the ticket it was read from, and the parser
    // before the source and text it worked on. Elements found in the parsed document end with the
    // parser, so they must be imported elsewhere before Work goes out of scope.
    ~Work() {
        destroyAttribute(attribute);
        if (readTicket) destroy(readTicket);
        delete parser;
        delete source;
        releaseJobTicketString(text);
        if (ticket) destroy(ticket);
    }
};

// A ticket around a new job; job set up by fill, which answers whether
// the job took what it was given.
template <typename Fill> sheaf_int_object_s *newTicket(Fill fill) {
    sheaf_int_object_s *job = nullptr;
    if (newJobNoDocument(&job) != 0 || !job) return nullptr;
    sheaf_int_object_s *ticket = nullptr;
    // The job is filled before the ticket is made around it. If either step fails the job is still
    // ours and is destroyed; on success only the ticket is handed back, and the job is reached
    // through it.
    if (!fill(job) || newJobTicketInfoFromJob(&ticket, job) != 0 || !ticket) {
        destroy(job);
        return nullptr;
    }
    return ticket;
}

// Sets object under name on job; the object is freed when refused.
bool adoptInto(sheaf_int_object_s *job, const char *name, sheaf_int_object_s *object) {
    // A null object, from a failed placeholder or clone, counts as refusal, which makes newTicket
    // give up the whole ticket.
    if (!object) return false;
    if (setObjectAttribute(job, name, object) == 0) return true;
    destroy(object);
    return false;
}

sheaf_int_object_s *placeholder(Kind kind) {
    sheaf_int_object_s *object = nullptr;
    // Starting with a failing status means that a kind without a case below ends as null rather
    // than as success.
    int status = 1;
    switch (kind) {
    case Kind::MEDIA:
        status = newMedia(&object, "TestMedia");
        break;
    case Kind::SCREENING:
        status = newScreening(&object, "TestScr", 2.0);
        break;
    case Kind::CALIBRATION_TYPE:
        status = newCalibrationType(&object, "TestCalibration");
        break;
    }
    if (status == 0) return object;
    // An object that was set despite a failing status is freed here.
    if (object) destroy(object);
    return nullptr;
}

// The ticket written as JDF and parsed again: the resource element of
// kind in its ResourcePool, or null.
XMLUtil::DOMElement *writtenResource(Work &work, Kind kind) {
    // The text, source and parser are stored in work, so the returned element stays valid only as
    // long as work does.
    if (writeJobTicketString(work.ticket, &work.text) != 0 || !work.text) return nullptr;
    XMLUtil::DOMElement *root = XMLUtil::parse(work.text, &work.source, &work.parser);
    if (!root) return nullptr;
    return XMLUtil::getElementByPathName(root, std::string("ResourcePool/") + info(kind).element);
}

} // namespace

const char *elementName(Kind kind) { return info(kind).element; }

bool kindOf(sheaf_int_object_s *object, Kind &kind) {
    const char *type = object ? getObjectType(object) : nullptr;
    // When the answer is false, kind keeps the value the caller gave it.
    if (!type) return false;
    for (Kind k : {Kind::MEDIA, Kind::SCREENING, Kind::CALIBRATION_TYPE})
        if (std::strcmp(type, info(k).objectType) == 0) {
            kind = k;
            return true;
        }
    return false;
}

std::vector<sheaf_int_object_s *> read(XMLUtil::DOMElement *element, Kind kind) {
    std::vector<sheaf_int_object_s *> result;
    // The parent is needed at the end, where a successfully read element is detached from it.
    if (!element || !element->getParentNode()) return result;
    Work work;
    // The placeholder makes libsheaf write a complete ticket with a resource of this kind and
    // everything that refers to it. The received element is then put in its place and the ticket
    // is read back.
    work.ticket = newTicket([&](sheaf_int_object_s *job) {
        return adoptInto(job, info(kind).jobAttribute, placeholder(kind));
    });
    if (!work.ticket) return result;
    XMLUtil::DOMElement *held = writtenResource(work, kind);
    if (!held) return result;
    const std::string id = XMLUtil::getAttributeByPathName(held, "@ID");
    if (id.empty()) return result;

    // The received element takes the placeholder's place and id, so the
    // ticket's links and references point at it.
    XMLUtil::DOMElement *pool = static_cast<XMLUtil::DOMElement *>(held->getParentNode());
    // A node can only be inserted into its own document, so a deep copy is imported. The received
    // element itself stays untouched in case a later step fails.
    auto *copy =
        static_cast<XMLUtil::DOMElement *>(held->getOwnerDocument()->importNode(element, true));
    XMLUtil::setAttributeByPathName(copy, "@ID", id, 0);
    // In Xerces removeChild only detaches a node; release frees it. The id was copied out before,
    // and held must not be used after this line.
    pool->removeChild(held)->release();
    pool->appendChild(copy);
    const std::string text =
        Constants::headXML + XMLUtil::toString(pool->getOwnerDocument()->getDocumentElement(), false, false);

    // The second ticket starts with an empty job, so the values found in it afterwards come from
    // the text and not from the placeholder.
    work.readTicket = newTicket([](sheaf_int_object_s *) { return true; });
    if (!work.readTicket || readJobTicketString(text.c_str(), work.readTicket).code != 0)
        return result;
    sheaf_int_object_s *job = getJob(work.readTicket);
    work.attribute = job ? get(job, info(kind).jobAttribute) : nullptr;
    if (!work.attribute) return result;
    resetIterator(work.attribute);
    while (hasNextValue(work.attribute)) {
        auto *value = static_cast<sheaf_int_object_s *>(nextValue(work.attribute));
        // The values belong to the ticket being read, which work destroys on return, so the caller
        // gets clones.
        sheaf_int_object_s *clone = value ? cloneObj(value) : nullptr;
        if (clone) result.push_back(clone);
        // For media and calibration types the loop ends after the first value, even if its clone
        // failed; result is then empty and the element is kept.
        if (kind != Kind::SCREENING) break;
    }
    if (!result.empty()) element->getParentNode()->removeChild(element)->release();
    return result;
}

void write(XMLUtil::DOMElement *target, Kind kind,
           const std::vector<sheaf_int_object_s *> &objects) {
    if (!target || objects.empty()) return;
    Work work;
    work.ticket = newTicket([&](sheaf_int_object_s *job) {
        // For the other two kinds only the first object is written; further ones in the list are
        // ignored.
        if (kind != Kind::SCREENING) return adoptInto(job, info(kind).jobAttribute, cloneObj(objects.front()));
        // Every screening in one attribute, which the job takes at once.
        std::vector<sheaf_int_object_s *> clones;
        for (sheaf_int_object_s *object : objects)
            if (sheaf_int_object_s *clone = cloneObj(object)) clones.push_back(clone);
        sheaf_int_attr_s *screenings = nullptr;
        bool taken = !clones.empty() &&
                     newAttribute(&screenings, info(kind).jobAttribute, VT_OBJECT, clones.front()) == 0;
        // With three clones, the attribute is created with the first and the second and third are
        // added here; the first refusal stops the loop.
        for (size_t i = 1; taken && i < clones.size(); ++i)
            taken = addValue(screenings, clones[i]) == 0;
        taken = taken && set(job, screenings) == 0;
        // The local attribute is destroyed on both outcomes. The clones are destroyed only after a
        // refusal, because after success they are left to the job.
        destroyAttribute(screenings);
        if (!taken)
            for (sheaf_int_object_s *clone : clones) destroy(clone);
        return taken;
    });
    if (!work.ticket) return;
    XMLUtil::DOMElement *resource = writtenResource(work, kind);
    // The resource is imported as a deep copy because its own document ends with work when this
    // function returns.
    if (resource) target->appendChild(target->getOwnerDocument()->importNode(resource, true));
}

void hold(JmfObject &object, const JtAttrName &name, std::vector<sheaf_int_object_s *> objects) {
    std::unique_ptr<JmfAttribute> attribute;
    // Counts the objects the attribute has accepted. If the second of three throws, taken is 1:
    // the handler destroys the second and third, while the first is left to the attribute.
    size_t taken = 0;
    try {
        for (; taken < objects.size(); ++taken) {
            if (attribute)
                attribute->addValue(objects[taken]);
            else
                attribute.reset(new JmfAttribute(name, objects[taken]));
        }
    } catch (...) {
        for (size_t i = taken; i < objects.size(); ++i) destroy(objects[i]);
        throw;
    }
    if (attribute) object.set(attribute.release());
}

std::vector<sheaf_int_object_s *> held(JmfObject &object, const JtAttrName &name) {
    std::vector<sheaf_int_object_s *> objects;
    JmfAttribute *attribute = object.get(name);
    if (!attribute) return objects;
    // The pointers are borrowed from the attribute, so they must not be destroyed by the caller or
    // used after the attribute is gone.
    for (void *value : attribute->getValues())
        if (value) objects.push_back(static_cast<sheaf_int_object_s *>(value));
    return objects;
}

void removeResources(XMLUtil::DOMElement *element) {
    for (Kind kind : {Kind::MEDIA, Kind::SCREENING, Kind::CALIBRATION_TYPE})
        for (XMLUtil::DOMElement *child :
             XMLUtil::getElementsByTagName(element, info(kind).element, false))
            element->removeChild(child)->release();
}

} // namespace resource_ticket
