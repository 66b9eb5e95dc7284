// JmfStatusQuery.cpp - the StatusQuParams element.
#include "JmfStatusQuery.h"

#include "EJobDetails.h"
#include "MessageParts.h"

const JtAttrName
    JmfStatusQuery::DO_NOT_FILTER_NON_JMF_JOBS("^JmfStatusQuery-DO_NOT_FILTER_NON_JMF_JOBS", 0);
const JtAttrName JmfStatusQuery::DEV_DETAILS("#JmfStatusQuery-DEV_DETAILS", 0);
const JtAttrName JmfStatusQuery::JOB_DETAILS("#JmfStatusQuery-JOB_DETAILS", 0);
const JtAttrName JmfStatusQuery::JOBID("@JmfStatusQuery-JOBID", 0);

JmfStatusQuery::JmfStatusQuery(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfStatusQuery::JmfStatusQuery(JmfStatusQuery *source)
    : JmfObject(XMLUtil::newElement("StatusQuParams"), true) {
    if (!source) return;
    for (const JtAttrName *name : {&DEV_DETAILS, &JOB_DETAILS, &JOBID, &DO_NOT_FILTER_NON_JMF_JOBS})
        message_parts::copyFirst(*this, *source, *name);
}

JmfStatusQuery::~JmfStatusQuery() = default;

void JmfStatusQuery::populateAttribute() {
    populateNonObjectTypeAttributes("JmfStatusQuery");
    std::string details = XMLUtil::getAttributeByPathName(getElement(), "@JobDetails");
    if (details.empty()) return;
    if (const EJobDetails *known = EJobDetails::find(details))
        set(new JmfAttribute(JOB_DETAILS, known));
}

XMLUtil::DOMElement *JmfStatusQuery::writeSpecialAttributes() {
    return getElement();
}
