// Writing a whole file at a path a caller names, as the host system's
// atomic file writing does it, without ever destroying what the path holds.
#ifndef PLATFORM_ATOMIC_FILE_H
#define PLATFORM_ATOMIC_FILE_H

#include <string>

namespace platform {

// Writes bytes to the file path names. A symbolic link is followed to the
// file it names (a dangling link's target is created; another user's link
// in a sticky folder everyone may write is not followed), and a regular
// file is replaced in its own folder only once every byte is on disk,
// keeping its permissions and, where the process may, its owner; anything
// else that is no directory (a device, a pipe with a reader) is written
// directly, never replaced, and a pipe whose reader goes away fails the
// write instead of raising SIGPIPE. False, with a message naming the path
// and the reason, for a directory, a pipe without a reader or any failed
// step; what the path held is then left as it was.
bool writeFileAtomically(const std::string &path, const std::string &bytes,
                         std::string *error = nullptr);

} // namespace platform

#endif // PLATFORM_ATOMIC_FILE_H
