// Universally unique identifiers, as upper-case text
// ("68753A44-4D6F-1226-9C60-0050E4C00067").
#ifndef PLATFORM_UUID_H
#define PLATFORM_UUID_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class Uuid {
  public:
    using Bytes = std::array<std::uint8_t, 16>;

    // The nil UUID (all zero).
    Uuid();
    explicit Uuid(const Bytes &bytes) : bytes_(bytes) {}

    // A new random UUID.
    static Uuid generate();
    // Parses the 36-character text form, in either letter case.
    static std::optional<Uuid> parse(const std::string &text);

    std::string toString() const;
    const Bytes &bytes() const { return bytes_; }
    bool isNil() const;

    bool operator==(const Uuid &other) const { return bytes_ == other.bytes_; }
    bool operator!=(const Uuid &other) const { return bytes_ != other.bytes_; }

  private:
    Bytes bytes_;
};

// Shorthand for Uuid::generate().toString().
std::string newUuidString();

} // namespace platform

#endif // PLATFORM_UUID_H
