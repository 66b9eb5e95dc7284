// JmfReturnJobParams.cpp - the ReturnQueueEntryParams element.
#include "JmfReturnJobParams.h"

#include "MessageParts.h"

const JtAttrName JmfReturnJobParams::ABORTED("@JmfReturnJobParams-ABORTED", 0);
const JtAttrName JmfReturnJobParams::COMPLETED("@JmfReturnJobParams-COMPLETED", 0);
const JtAttrName JmfReturnJobParams::JOBID("@JmfReturnJobParams-JOBID", 0);
const JtAttrName JmfReturnJobParams::URL("@JmfReturnJobParams-URL", 4095);
const JtAttrName JmfReturnJobParams::PRIORITY("!JmfReturnJobParams-PRIORITY", 0);

JmfReturnJobParams::JmfReturnJobParams(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfReturnJobParams::JmfReturnJobParams(JmfReturnJobParams *source)
    : JmfObject(XMLUtil::newElement("ReturnQueueEntryParams"), true) {
    if (!source) return;
    for (const JtAttrName *name : {&ABORTED, &COMPLETED, &JOBID, &PRIORITY, &URL})
        message_parts::copyFirst(*this, *source, *name);
}

JmfReturnJobParams::~JmfReturnJobParams() = default;

void JmfReturnJobParams::populateAttribute() {
    populateNonObjectTypeAttributes("JmfReturnJobParams");
}
