// The one rule for resource names that come from data: plain names only.
#ifndef PLATFORM_RESOURCE_NAME_H
#define PLATFORM_RESOURCE_NAME_H

#include <string>

namespace platform {

// Whether a resource name is a plain name: not empty, no "/", no NUL and
// no leading ".". Resource look-ups find nothing for any other name, so a
// name built from a setting's value cannot reach outside the bundle.
bool is_plain_resource_name(const std::string &name);

} // namespace platform

#endif // PLATFORM_RESOURCE_NAME_H
