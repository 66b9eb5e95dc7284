// JmfResourceQuery.cpp - the ResourceQuParams element.
#include "JmfResourceQuery.h"

#include "Constants.h"
#include "EResourceDetails.h"

// Holds the search terms of a resource query, such as a location, a job ID and a level of detail.
// Reading runs the generic pass and then looks at the detail level once more as a whole. Writing
// always asks for consumables, whatever classes the element was read with.
const JtAttrName JmfResourceQuery::EXACT("^JmfResourceQuery-EXACT", 0);
const JtAttrName JmfResourceQuery::LOCATION("@JmfResourceQuery-LOCATION", 0);
const JtAttrName JmfResourceQuery::JOBID("@JmfResourceQuery-JOBID", 0);
const JtAttrName JmfResourceQuery::RESOURCE_DETAILS("#JmfResourceQuery-RESOURCE_DETAILS", 0);
const JtAttrName JmfResourceQuery::RESOURCE_NAME("#JmfResourceQuery-RESOURCE_NAME", 0);
const JtAttrName JmfResourceQuery::SCOPE("#JmfResourceQuery-SCOPE", 0);

JmfResourceQuery::JmfResourceQuery(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfResourceQuery::~JmfResourceQuery() = default;

void JmfResourceQuery::populateAttribute() {
    populateNonObjectTypeAttributes("JmfResourceQuery");
    // The whole text names one detail level; a found one replaces the row's.
    const std::string details = XMLUtil::getAttributeByPathName(getElement(), "@ResourceDetails");
    // Text that names no known level is ignored here, so the value from the generic pass, if there
    // was one, stays in place.
    if (!details.empty())
        if (const EResourceDetails *found = EResourceDetails::find(details))
            set(new JmfAttribute(RESOURCE_DETAILS, found));
}

XMLUtil::DOMElement *JmfResourceQuery::writeSpecialAttributes() {
    // The attribute name is put together from a constant, so the leading @ has to be added to make
    // it a path.
    XMLUtil::setAttributeByPathName(getElement(), "@" + Constants::CLASSES, "Consumable", 0);
    return getElement();
}
