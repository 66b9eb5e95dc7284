// MessageTable.h - the message types with their family element, message
// class and the content of a new message, in the order of the type data.
// The root's dispatch and the factory's newMessage both read it.
#ifndef FERRIX_MESSAGE_TABLE_H
#define FERRIX_MESSAGE_TABLE_H

#include "EMsgType.h"
#include "XMLUtil.h"

#include <cstddef>

class JmfMessage;

enum class MessageContent {
    NONE,
    QUEUE,
    RETURN_CODE,
    STAND_BY,
    FULL_SHUTDOWN,
    QUEUE_STATUS,
    DEV_INFO
};

struct MessageClass {
    const EMsgType *type;
    const char *element;
    // create - the message object around element, owning or reading.
    JmfMessage *(*create)(XMLUtil::DOMElement *element, bool ownsDocument);
    MessageContent content;
};

extern const MessageClass MESSAGE_CLASSES[];
extern const size_t MESSAGE_CLASS_COUNT;

// messageClass - the row of a type constant, compared by identity; null
// for any other pointer.
const MessageClass *messageClass(const EMsgType *type);

#endif // FERRIX_MESSAGE_TABLE_H
