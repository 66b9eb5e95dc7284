// JmfSubmissionMethods.h - the SubmissionMethods element.
#ifndef FERRIX_JMF_SUBMISSION_METHODS_H
#define FERRIX_JMF_SUBMISSION_METHODS_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfSubmissionMethods : public JmfObject {
  public:
    static const JtAttrName PACKAGING_METHODS;
    static const JtAttrName URL_SCHEMES;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfSubmissionMethods(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new SubmissionMethods with every packaging method and URL scheme of
    // source; null gives an empty one.
    explicit JmfSubmissionMethods(JmfSubmissionMethods *source);
    ~JmfSubmissionMethods() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_SUBMISSION_METHODS_H
