// JmfQueueEntryDef.cpp - the QueueEntryDef element.
#include "JmfQueueEntryDef.h"

#include "MessageParts.h"

// Identifies a queue entry by its job ID alone, read from an element or copied from another
// definition.
const JtAttrName JmfQueueEntryDef::JOBID("@JmfQueueEntryDef-JOBID", 0);

JmfQueueEntryDef::JmfQueueEntryDef(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

// The new element is owned, so the constructor's read is not used, and a null source gives a
// QueueEntryDef without a job ID.
JmfQueueEntryDef::JmfQueueEntryDef(JmfQueueEntryDef *source)
    : JmfObject(XMLUtil::newElement("QueueEntryDef"), true) {
    if (source) message_parts::copyFirst(*this, *source, JOBID);
}

JmfQueueEntryDef::~JmfQueueEntryDef() = default;

void JmfQueueEntryDef::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueueEntryDef");
}
