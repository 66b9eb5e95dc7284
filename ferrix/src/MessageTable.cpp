// MessageTable.cpp - the message classes of the message types.
#include "MessageTable.h"

#include "ferrix.h"

namespace {

template <typename Message> JmfMessage *create(XMLUtil::DOMElement *element, bool ownsDocument) {
    return new Message(element, ownsDocument);
}

} // namespace

#define STR(x) #x
#define MSG_TYPE(name, text, element, cls, content)                                                \
    {EMsgType::name, STR(element), &create<cls>, MessageContent::content},
const MessageClass MESSAGE_CLASSES[] = {
#include "msg_type_table.inc"
};
#undef MSG_TYPE
#undef STR

const size_t MESSAGE_CLASS_COUNT = sizeof MESSAGE_CLASSES / sizeof MESSAGE_CLASSES[0];

const MessageClass *messageClass(const EMsgType *type) {
    for (const MessageClass &row : MESSAGE_CLASSES)
        if (row.type == type) return &row;
    return nullptr;
}
