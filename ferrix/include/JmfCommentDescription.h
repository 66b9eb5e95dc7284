// JmfCommentDescription.h - the Comment element.
#ifndef FERRIX_JMF_COMMENT_DESCRIPTION_H
#define FERRIX_JMF_COMMENT_DESCRIPTION_H

#include "ferrix_export.h"

#include "JmfComment.h"

class FERRIX_API JmfCommentDescription : public JmfComment {
  public:
    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfCommentDescription(XMLUtil::DOMElement *element, bool ownsDocument);
    // A copy of source made by JmfComment's copy constructor.
    explicit JmfCommentDescription(JmfComment *source);
    ~JmfCommentDescription() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_COMMENT_DESCRIPTION_H
