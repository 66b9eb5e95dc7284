// A network namespace of the calling process's own, with only loopback up,
// so that tests can bind fixed ports on 127.0.0.1 and nothing they start
// can reach another machine.
#ifndef TESTSUPPORT_PRIVATE_NETWORK_H
#define TESTSUPPORT_PRIVATE_NETWORK_H

#include <string>

namespace testsupport {

// Moves the process (and every child it starts later) into a new network
// namespace with loopback up; once per process, later calls return the
// first result. Call it before the process starts threads. False, with the
// reason in why, where no namespace can be made (not root, no support).
bool enterPrivateNetwork(std::string *why);

} // namespace testsupport

#endif // TESTSUPPORT_PRIVATE_NETWORK_H
