// The write of one colour capability into its ColorSpaceConversionOp, as
// every family grouped by source object and colour space makes it.
#ifndef FERRIX_COLOUR_GROUPING_H
#define FERRIX_COLOUR_GROUPING_H

#include "DevCapWriter.h"

#include <string>

namespace colour_grouping {

// The op step below the ColorSpaceConversionParams container.
extern const char OP_STEP[];

// The SourceCS value a capability name's colour-space part gives:
// "-cmyk", "-gray", "-rgb" in that order, else "All".
std::string colourSpaceOf(const std::string &name);

// Writes the value capability's State (valueStep, such as
// "EnumerationState[@Name=RenderingIntent]") into the op of the container
// for the object code and colour space, made with its Operation, SourceCS
// and SourceObjects States when there is none. Writes nothing when the
// grouping capabilities cannot be made.
void writeGrouped(DevCapWriter &writer, XMLUtil::DOMElement *container, CapAttribute *value,
                  const std::string &valueStep, int code, const std::string &colourSpace);

} // namespace colour_grouping

#endif // FERRIX_COLOUR_GROUPING_H
