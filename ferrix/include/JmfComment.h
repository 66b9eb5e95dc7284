// JmfComment.h - the Comment element.
#ifndef FERRIX_JMF_COMMENT_H
#define FERRIX_JMF_COMMENT_H

#include "ferrix_export.h"

#include "JmfObject.h"

class FERRIX_API JmfComment : public JmfObject {
  public:
    static const JtAttrName LANGUAGE;
    static const JtAttrName TEXT;

    // ownsDocument true: a new object that reads nothing; false: reads
    // the object from a received element. A null element throws code 1.
    JmfComment(XMLUtil::DOMElement *element, bool ownsDocument);
    // A new Comment with source's first TEXT and LANGUAGE; null gives an
    // empty one.
    explicit JmfComment(JmfComment *source);
    ~JmfComment() override;
    XMLUtil::DOMElement *writeSpecialAttributes() override;

  private:
    void populateAttribute();
};

#endif // FERRIX_JMF_COMMENT_H
