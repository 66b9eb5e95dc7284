// Jmf.h - the root of a JMF document: sender, device, version and time
// stamp, and the messages it carries. Parsing a received text dispatches
// every message element to the message class of its element name and
// @Type.
#ifndef FERRIX_JMF_H
#define FERRIX_JMF_H

#include "ferrix_export.h"

#include "JmfObject.h"

class JmfMessage;

class FERRIX_API Jmf : public JmfObject {
  public:
    static const JtAttrName SENDER_ID;
    static const JtAttrName DEV_ID;
    static const JtAttrName VERSION;
    static const JtAttrName TIMESTAMP;
    static const JtAttrName AGENT_NAME;
    static const JtAttrName AGENT_VERSION;
    // The messages, in document order; owned by the root.
    static const JtAttrName MESSAGES;
    // The API version the document carried; not settable by clients.
    static const JtAttrName JMF_API_VERSION_FROM_OBJECT;

    // Parses a JMF text: code 1 when it is not XML, code 6 when its root is
    // not JMF (any case) or it holds no message element with a @Type.
    explicit Jmf(const char *text);
    // ownsDocument true: a new root that reads nothing; false: reads the
    // root and its messages from the element. Either way the library's API
    // version is then held as JMF_API_VERSION_FROM_OBJECT.
    Jmf(XMLUtil::DOMElement *element, bool ownsDocument);
    ~Jmf() override;

    // set - refuses (code 1) an attribute named JMF_API_VERSION_FROM_OBJECT.
    bool set(JmfAttribute *attribute) override;
    // writeSpecialAttributes - the namespace declarations and a fresh
    // ApiVersion Comment with the library's version.
    XMLUtil::DOMElement *writeSpecialAttributes() override;

    // createMessage - the message object for one received message element,
    // chosen by its @ReturnCode, element name and @Type; never null.
    static JmfMessage *createMessage(XMLUtil::DOMElement *element);

  private:
    void populateAttribute();
    void holdApiVersion(const std::string &version);
};

#endif // FERRIX_JMF_H
