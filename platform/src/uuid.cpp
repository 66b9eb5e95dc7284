/*
 * Makes, parses and prints UUIDs through libuuid, copying between its raw uuid_t buffer and the
 * byte array each object keeps; text that does not parse gives an empty optional.
 */
#include "platform/uuid.h"

#include <uuid/uuid.h>

#include <cstring>

namespace platform {

Uuid::Uuid() : bytes_{} {}

Uuid Uuid::generate() {
    uuid_t raw;
    uuid_generate_random(raw);
    Bytes bytes;
    std::memcpy(bytes.data(), raw, bytes.size());
    return Uuid(bytes);
}

std::optional<Uuid> Uuid::parse(const std::string &text) {
    // uuid_parse reads exactly 36 characters from a NUL-terminated text.
    if (text.size() != 36 || text.find('\0') != std::string::npos) return std::nullopt;
    uuid_t raw;
    if (uuid_parse(text.c_str(), raw) != 0) return std::nullopt;
    Bytes bytes;
    std::memcpy(bytes.data(), raw, bytes.size());
    return Uuid(bytes);
}

std::string Uuid::toString() const {
    uuid_t raw;
    std::memcpy(raw, bytes_.data(), bytes_.size());
    // Room for the 36 characters and the terminating NUL that uuid_unparse_upper writes.
    char text[37];
    uuid_unparse_upper(raw, text);
    return text;
}

// Nil means all bytes are zero, as the default constructor leaves them.
bool Uuid::isNil() const {
    for (auto b : bytes_)
        if (b != 0) return false;
    return true;
}

std::string newUuidString() { return Uuid::generate().toString(); }

} // namespace platform
