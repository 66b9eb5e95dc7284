// JmfQueueEntryDef.cpp - the QueueEntryDef element.
#include "JmfQueueEntryDef.h"

const JtAttrName JmfQueueEntryDef::JOBID("@JmfQueueEntryDef-JOBID", 0);

JmfQueueEntryDef::JmfQueueEntryDef(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfQueueEntryDef::~JmfQueueEntryDef() = default;

void JmfQueueEntryDef::populateAttribute() {
    populateNonObjectTypeAttributes("JmfQueueEntryDef");
}
