// JmfObject.h - the base of every JMF message, element and root object: one
// DOM element and a set of typed attributes, moved between the two by the
// FERRIX attribute table (writing with toXML and toStr, reading with
// populateNonObjectTypeAttributes). Both need a live factory: without one
// nothing is written or read.
#ifndef FERRIX_JMF_OBJECT_H
#define FERRIX_JMF_OBJECT_H

#include "ferrix_export.h"

#include "JmfAttribute.h"
#include "JtAttrName.h"
#include "XMLUtil.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API JmfObject {
  public:
    // ownsDocument true: a new element in a document of its own, released
    // with the object; false: an element of a document owned elsewhere. A
    // null element throws code 1.
    JmfObject(XMLUtil::DOMElement *element, bool ownsDocument);
    // Parses text and keeps the parser, which owns the document; null text
    // or text without document element throws code 1.
    explicit JmfObject(const char *text);
    JmfObject(const JmfObject &) = delete;
    JmfObject &operator=(const JmfObject &) = delete;

    // set - adopts attribute, replacing (and destroying) one of the same
    // name; false for null. Setting the attribute already held changes
    // nothing.
    virtual bool set(JmfAttribute *attribute);
    // get - the held attribute of that name, rewound; null when none.
    virtual JmfAttribute *get(const JtAttrName &name);
    virtual ~JmfObject();
    // objectsEqual - equal attribute sets, order aside; the object called
    // on plays no part.
    virtual bool objectsEqual(JmfObject *a, JmfObject *b);
    // toXML - writes the attributes into the element; answers the element.
    virtual XMLUtil::DOMElement *toXML();
    // writeSpecialAttributes - what the table cannot express; the element.
    virtual XMLUtil::DOMElement *writeSpecialAttributes();

    // remove - destroys the attribute of that name; true when there was one.
    bool remove(const JtAttrName &name);
    // toStr - the whole document as text, rendered afresh.
    std::string toStr();
    // populateNonObjectTypeAttributes - reads the value rows of one table
    // class from the element (child objects are read by the classes).
    void populateNonObjectTypeAttributes(std::string className);

    XMLUtil::DOMElement *getElement() const;

  protected:
    // attribute - the held attribute whose name text is name, or null.
    JmfAttribute *attribute(const std::string &name) const;
    void setElement(XMLUtil::DOMElement *element);
    // readChildList - one Child in reading mode per element, in order, held
    // as one list attribute of that name; nothing when there are none. A
    // child that fails to read leaves nothing behind and its error passes on.
    template <typename Child>
    void readChildList(const std::vector<XMLUtil::DOMElement *> &elements, const JtAttrName &name) {
        std::unique_ptr<JmfAttribute> list;
        for (XMLUtil::DOMElement *e : elements) {
            std::unique_ptr<JmfObject> child(new Child(e, false));
            if (list) {
                list->addValue(child.get());
            } else {
                list.reset(new JmfAttribute(name, child.get()));
            }
            child.release();
        }
        if (list) set(list.release());
    }

  private:
    void writeValue(JmfAttribute *attribute, const std::string &xpath);
    void writeChildren(JmfAttribute *attribute, const std::string &xpath);

    XMLUtil::DOMElement *element = nullptr;
    std::vector<JmfAttribute *> attributes; // in the order added
    char *cachedText = nullptr;
    XMLUtil::MemBufInputSource *source = nullptr;
    XMLUtil::XercesDOMParser *parser = nullptr;
    bool ownsDocument = false;
};

#endif // FERRIX_JMF_OBJECT_H
