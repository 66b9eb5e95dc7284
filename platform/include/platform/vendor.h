// The maker's reverse-domain prefix: it names the driver's own commands to
// the queue's command filter and its keys in print settings. The filter on
// the scheduler side knows the same prefix.
#ifndef PLATFORM_VENDOR_H
#define PLATFORM_VENDOR_H

namespace platform {

inline constexpr char kVendorDomainPrefix[] = "com.velacrest.driver";

} // namespace platform

#endif // PLATFORM_VENDOR_H
