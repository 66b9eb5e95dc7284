// JmfAttribute.h - a typed attribute of a JMF object: a JtAttribute with
// its kind code and the character limit of a text value.
#ifndef FERRIX_JMF_ATTRIBUTE_H
#define FERRIX_JMF_ATTRIBUTE_H

#include "ferrix_export.h"

#include "JtAttrName.h"
#include "JtAttribute.h"

#include <sheaf_defs.h>

class EAttribute;
class JmfObject;
class JtTimePeriod;

class FERRIX_API JmfAttribute : public JtAttribute {
  public:
    // Kind codes, as getTypeOfAttribute answers them.
    static constexpr int STRING = 0;
    static constexpr int OBJECT = 1;
    static constexpr int ENUMERATION = 2;
    static constexpr int INTEGER = 3;
    static constexpr int DOUBLE = 4;
    static constexpr int BOOLEAN = 5;
    static constexpr int TIME_PERIOD = 6;
    static constexpr int SHEAF_OBJECT = 7;

    // Each constructor throws code 1 when the name's marker does not fit
    // the value or the value is null (a blank text too); a value it would
    // have adopted then stays the caller's. Texts, integers, doubles and
    // booleans are copied; durations, child objects and job-ticket
    // objects are adopted; enumeration constants are referred to.
    JmfAttribute(const JtAttrName &name, const char *value);
    JmfAttribute(const JtAttrName &name, int *value);
    JmfAttribute(const JtAttrName &name, double *value);
    JmfAttribute(const JtAttrName &name, bool *value);
    JmfAttribute(const JtAttrName &name, JtTimePeriod *value);
    JmfAttribute(const JtAttrName &name, const EAttribute *value);
    // The name must carry no marker.
    JmfAttribute(const JtAttrName &name, JmfObject *value);
    // The name must carry the marker &.
    JmfAttribute(const JtAttrName &name, sheaf_int_object_s *value);

    int getTypeOfAttribute() const;
    unsigned int getMaximumNrCharactersSupported() const;
    // attributesEqual - same kind, name and values, the values compared as
    // unordered collections; the object called on plays no part.
    bool attributesEqual(JmfAttribute *a, JmfAttribute *b);

  private:
    int type;
    unsigned int maxChars = 0;
};

#endif // FERRIX_JMF_ATTRIBUTE_H
