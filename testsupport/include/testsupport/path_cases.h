// The kinds of path a user may name for a file to be written, put through
// one writer: each writer of the system is held to the same table.
#ifndef TESTSUPPORT_PATH_CASES_H
#define TESTSUPPORT_PATH_CASES_H

#include <functional>
#include <string>

namespace testsupport {

// A writer of the file at a path its caller names; true when it reports
// success.
using PathWriter = std::function<bool(const std::string &path)>;

// Puts each kind of path (a new file, a file, a file named as long as a
// folder takes, a file of another owner, a file named with a trailing
// slash, the empty path, a link, a dangling link, a link into another
// folder, another user's link in a shared sticky folder, a link cycle, a
// device that takes everything, a device that refuses every write, a pipe
// with and without a reader, a pipe named by /proc/self/fd, a directory, a
// file in a read-only folder) through write, with GoogleTest expectations:
// the file a link names is the one written and the link is kept; a device
// or pipe is written to and never replaced; a failure is reported and
// leaves what was there. mark is a text every output of write holds. A
// case the machine cannot set up (device nodes and giving a file or link
// away need privilege) is named on standard output as skipped. As root,
// the read-only folder is tried by a child running as user "nobody", since
// root writes into any folder.
void expectPathCases(const PathWriter &write, const std::string &mark);

// Puts a pipe whose reader takes one byte and goes away through write,
// which must give it more than a pipe holds (64 KB): the write reports
// failure, the process lives on with SIGPIPE neither waiting nor blocked,
// and the pipe is kept.
void expectReaderLeavingFails(const PathWriter &write);

} // namespace testsupport

#endif // TESTSUPPORT_PATH_CASES_H
