// The driver's own reverse-domain prefix: it names the command words the
// driver's queue filter executes and prefixes the print-settings keys the
// dialog stores. Every component that speaks to the queue uses this one.
#ifndef PLATFORM_DRIVER_IDENTITY_H
#define PLATFORM_DRIVER_IDENTITY_H

namespace platform {

constexpr char kDriverDomainPrefix[] = "com.velacrest";
// kDriverDomainPrefix followed by a full stop.
constexpr char kDriverKeyPrefix[] = "com.velacrest.";

} // namespace platform

#endif // PLATFORM_DRIVER_IDENTITY_H
