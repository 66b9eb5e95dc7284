// JDFUtil - conversion of job-ticket (JDF) paths into the DevCaps paths of
// the elements that describe them, and the bridge from capability-table rows
// into the job-ticket object model.
//
// The conversions are plain text work: nothing is trimmed or quoted, and a
// path that cannot be converted gives the empty text.
#ifndef FERRIX_JDF_UTIL_H
#define FERRIX_JDF_UTIL_H

#include "ferrix_export.h"

#include <sheaf.h>

#include <string>

class FERRIX_API JDFUtil {
  public:
    // The Name predicate of the DevCap step for one JDF step:
    // "Media" -> "[@Name=Media]", "Component[@A='1']" ->
    // "[@Name=Component and @A='1']".
    static std::string listAttributes(std::string step);

    // Where the attribute step's "@" stands: the last "@" outside the
    // predicates (and their quoted literals), so that
    // "Component[@Context='Link']/Amount" names no attribute; npos when the
    // path has none. Every split of a JDF path into
    // its element part and attribute name goes by it.
    static std::string::size_type attributeMark(const std::string &path);

    // The DevCap path of the element a JDF path names. With relative set the
    // first step (already stood for by the element resolved against) is left
    // out.
    static std::string JDFPathToDevCapPath(std::string path, bool relative);

    // The DevCap path of the State element of the given kind for a JDF
    // attribute path ("Media/@Dimension"); a path without attribute step
    // gives the kind as the last step. Empty when either text is empty or the
    // attribute's "@" does not begin the last step.
    static std::string JDFPathToDevCapPath(std::string path, std::string kind, bool relative);

    // The value type of a capability-table row: the JtType when given,
    // otherwise derived from the Type ("" for Special and the composite
    // states).
    static std::string getAttributeJtType(std::string type, std::string jtType);

    // libsheaf's set, status unchanged; the attribute stays the caller's.
    static int sheaf_set(sheaf_int_object_s *object, sheaf_int_attr_s *attribute);
};

#endif // FERRIX_JDF_UTIL_H
