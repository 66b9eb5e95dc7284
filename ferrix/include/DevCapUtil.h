// DevCapUtil - the capability log and the capability-name lists and
// object-type codes shared by the readers, writers and validation of device
// capabilities.
#ifndef FERRIX_DEV_CAP_UTIL_H
#define FERRIX_DEV_CAP_UTIL_H

#include "ferrix_export.h"

#include <string>

class FERRIX_API DevCapUtil {
  public:
    // Appends one line "<local date and time> : <message>" to the file that
    // logFile names, opening and closing it within the call. Does nothing
    // while logFile is null; a file that cannot be opened loses the line.
    static void OUT(std::string message);

    // Path of the capability log; null (logging off) at load. The pointed-to
    // text must stay valid while it is set.
    static char *logFile;

    // Capabilities the capability set does not validate after reading.
    static const std::string nonValidating[];
    static const int nonValidatingSize;
    // Capabilities validated as closed enumerations, in walking order.
    static const std::string enumerations[];
    static const int enumerationsSize;

    // Object-type codes of the combined source-object groups.
    static const int Graphics;     // LineArt SmoothShades Text
    static const int LineArt_Text; // LineArt Text
};

#endif // FERRIX_DEV_CAP_UTIL_H
