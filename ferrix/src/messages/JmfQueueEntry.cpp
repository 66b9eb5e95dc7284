// JmfQueueEntry.cpp - the QueueEntry element.
#include "JmfQueueEntry.h"

#include "EPreviewUsages.h"
#include "MessageParts.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLString.hpp>

namespace {

// Maps a QueueEntry element to job attributes and back, with special care for the job name and the
// preview. The name is picked up from a namespaced attribute when reading, and that attribute is
// taken off again when writing. An entry with a preview address also gets fixed preview details on
// output. Entries can be copied one attribute at a time into a new element.
const char *const JOB_NAME_ATTRIBUTE = "velacrest:JobName";

} // namespace

const JtAttrName JmfQueueEntry::JOBID("@JmfQueueEntry-JOBID", 0);
const JtAttrName JmfQueueEntry::JOBID_APPLICATION("@JmfQueueEntry-JOBID_APPLICATION", 0);
const JtAttrName JmfQueueEntry::JOBNAME("@JmfQueueEntry-JOB_NAME", 0);
const JtAttrName JmfQueueEntry::JOB_PARTID_APPLICATION("@JmfQueueEntry-JOB_PARTID_APPLICATION", 0);
const JtAttrName JmfQueueEntry::USER_NAME("@JmfQueueEntry-USER_NAME", 0);
const JtAttrName JmfQueueEntry::SUBMISSION_TIME("@JmfQueueEntry-SUBMISSION_TIME", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_AGENT_NAME("@JmfQueueEntry-SUBMITTING_AGENT_NAME", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_IP("@JmfQueueEntry-SUBMITTING_IP", 0);
const JtAttrName JmfQueueEntry::PREVIEW_URL("@JmfQueueEntry-PREVIEW_URL", 4095);
const JtAttrName JmfQueueEntry::PRIORITY("!JmfQueueEntry-PRIORITY", 0);
const JtAttrName JmfQueueEntry::STATUS("#JmfQueueEntry-STATUS", 0);
const JtAttrName JmfQueueEntry::SUBMITTING_PROTOCOL("@JmfQueueEntry-SUBMITTING_PROTOCOL", 0);

// Reads the element only when its document is not owned; the copying constructor below passes true
// and fills the object itself.
JmfQueueEntry::JmfQueueEntry(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

// A null source leaves a bare QueueEntry with no attributes.
JmfQueueEntry::JmfQueueEntry(JmfQueueEntry *source)
    : JmfObject(XMLUtil::newElement("QueueEntry"), true) {
    if (!source) return;
    // Only the names in this list reach the copy, so a new attribute has to be added here as well
    // as defined above.
    for (const JtAttrName *name :
         {&JOBID, &JOBID_APPLICATION, &PRIORITY, &STATUS, &JOBNAME, &JOB_PARTID_APPLICATION,
          &USER_NAME, &SUBMITTING_AGENT_NAME, &SUBMITTING_IP, &SUBMITTING_PROTOCOL, &PREVIEW_URL,
          &SUBMISSION_TIME})
        message_parts::copyFirst(*this, *source, *name);
}

JmfQueueEntry::~JmfQueueEntry() = default;

void JmfQueueEntry::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueueEntry");
    std::string name =
        XMLUtil::getAttributeByPathName(getElement(), std::string("@") + JOB_NAME_ATTRIBUTE);
    // Set after the generic read so that this name takes the place of one found there; an empty or
    // missing attribute keeps the earlier value.
    if (!name.empty()) set(new JmfAttribute(JOBNAME, name.c_str()));
}

// The base class writes the element first, since the attribute can only be taken off once that
// output exists. A null result is passed straight through.
XMLUtil::DOMElement *JmfQueueEntry::toXML() {
    XMLUtil::DOMElement *element = JmfObject::toXML();
    if (element) {
        XMLCh *attribute = xercesc::XMLString::transcode(JOB_NAME_ATTRIBUTE);
        element->removeAttribute(attribute);
        // transcode allocates the string, so it has to be given back through Xerces rather than
        // with delete.
        xercesc::XMLString::release(&attribute);
    }
    return element;
}

XMLUtil::DOMElement *JmfQueueEntry::writeSpecialAttributes() {
    // Without a preview address no Preview details are written from here.
    if (get(PREVIEW_URL)) {
        XMLUtil::setAttributeByPathName(getElement(), "Preview/@PreviewFileType", "PNG", 0);
        XMLUtil::setAttributeByPathName(getElement(), "Preview/@PreviewUsage",
                                        EPreviewUsages::THUMBNAIL->toNormalizedString(), 0);
    }
    return getElement();
}
