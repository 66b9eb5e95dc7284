// JmfSubmissionMethods.cpp - the SubmissionMethods element.
#include "JmfSubmissionMethods.h"

#include "EPackagingMethod.h"
#include "MessageParts.h"

#include <memory>
#include <sstream>

const JtAttrName JmfSubmissionMethods::PACKAGING_METHODS("#JmfSubmissionMethods-PACKAGING_METHODS",
                                                         0);
const JtAttrName JmfSubmissionMethods::URL_SCHEMES("#JmfSubmissionMethods-URL_SCHEMES", 0);

JmfSubmissionMethods::JmfSubmissionMethods(XMLUtil::DOMElement *element, bool ownsDocument)
    : JmfObject(element, ownsDocument) {
    if (!ownsDocument) populateAttribute();
}

JmfSubmissionMethods::JmfSubmissionMethods(JmfSubmissionMethods *source)
    : JmfObject(XMLUtil::newElement("SubmissionMethods"), true) {
    // A null source leaves an empty SubmissionMethods element, passed to the base with
    // ownsDocument set.
    if (!source) return;
    message_parts::copyEnumerations(*this, *source, PACKAGING_METHODS);
    message_parts::copyEnumerations(*this, *source, URL_SCHEMES);
}

JmfSubmissionMethods::~JmfSubmissionMethods() = default;

void JmfSubmissionMethods::populateAttribute() {
    populateNonObjectTypeAttributes("JmfSubmissionMethods");
    // The packaging list token by token: unknown tokens are left out.
    std::istringstream tokens(XMLUtil::getAttributeByPathName(getElement(), "@Packaging"));
    std::unique_ptr<JmfAttribute> known;
    // Only a blank ends a token, so two blanks in a row give an empty token, which is looked up
    // like the others.
    for (std::string token; std::getline(tokens, token, ' ');) {
        const EPackagingMethod *method = EPackagingMethod::find(token);
        if (!method) continue;
        // The first known token creates the attribute and later ones are appended, so the values
        // keep the order they have in the text.
        if (known)
            known->addValue(const_cast<EPackagingMethod *>(method));
        else
            known.reset(new JmfAttribute(PACKAGING_METHODS, method));
    }
    // Without a known token nothing is set here, and whatever the generic read above stored stays
    // in place. Otherwise the finished attribute is handed over with release.
    if (known) set(known.release());
}

XMLUtil::DOMElement *JmfSubmissionMethods::writeSpecialAttributes() {
    return getElement();
}
