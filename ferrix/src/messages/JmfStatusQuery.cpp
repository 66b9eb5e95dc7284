// JmfStatusQuery.cpp - the StatusQuParams element.
#include "JmfStatusQuery.h"

const JtAttrName
    JmfStatusQuery::DO_NOT_FILTER_NON_JMF_JOBS("^JmfStatusQuery-DO_NOT_FILTER_NON_JMF_JOBS", 0);
const JtAttrName JmfStatusQuery::DEV_DETAILS("#JmfStatusQuery-DEV_DETAILS", 0);
const JtAttrName JmfStatusQuery::JOB_DETAILS("#JmfStatusQuery-JOB_DETAILS", 0);
const JtAttrName JmfStatusQuery::JOBID("@JmfStatusQuery-JOBID", 0);

JmfStatusQuery::JmfStatusQuery(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfStatusQuery::~JmfStatusQuery() = default;

void JmfStatusQuery::populateAttribute() {
    populateNonObjectTypeAttributes("JmfStatusQuery");
}

XMLUtil::DOMElement *JmfStatusQuery::writeSpecialAttributes() {
    return getElement();
}
