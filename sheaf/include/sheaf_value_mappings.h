/*
 * sheaf_value_mappings.h - attribute values to and from their JDF texts by
 * attribute name, reference edges as orientations, and the "&#x%02X;" form
 * of control characters in text values.
 */
#ifndef SHEAF_VALUE_MAPPINGS_H
#define SHEAF_VALUE_MAPPINGS_H

#include "sheaf_defs.h"
#include "sheaf_keywords.h"

SHEAF_BEGIN_DECLS

/*
 * One row of the value-mapping table: the converters of one attribute.
 * Enumeration rows fill int_to_jdf (and mostly jdf_to_int), text rows the
 * two string converters; the others are none.
 */
typedef struct sheaf_value_map_s {
    const char *key; /* attribute name */
    const char *(*int_to_jdf)(int value);
    const char *(*string_to_jdf)(const char *object_string);
    int (*jdf_to_int)(const char *keyword);
    const char *(*jdf_to_string)(const char *parser_string);
} sheaf_value_map_s;

/* The rows, ordered by key (byte order), ended by a row without key. No key repeats. */
SHEAF_API extern const sheaf_value_map_s getFunction_AttrName_Map[];

/*
 * getJDFValueFromInt - the JDF keyword of an enumeration value of the named
 * attribute; none when the attribute has no int converter or the value no
 * keyword. The name is compared as given: no prefix is removed.
 */
SHEAF_API const char *getJDFValueFromInt(const char *name, int value);

/*
 * getJDFValueFromChar - the JDF text of a text value of the named attribute;
 * none only where a table pair has no JDF text, and the text itself when the
 * attribute has no string converter.
 */
SHEAF_API const char *getJDFValueFromChar(const char *name, const char *text);

/*
 * getSHEAFEnumValue - the library value of a JDF keyword of the named
 * attribute: 0 for a keyword its table does not hold (-1 for
 * "boolean-to-string"), -1 when the attribute has no reverse converter.
 */
SHEAF_API int getSHEAFEnumValue(const char *name, const char *keyword);

/*
 * getSHEAFStringValue - the library text of a JDF text of the named
 * attribute; the text itself when nothing converts it.
 */
SHEAF_API const char *getSHEAFStringValue(const char *name, const char *text);

/*
 * convertReferenceEdgeToOrientation - the JDF orientation of a reference
 * edge: Bottom "Rotate270", Right "Rotate180", Top "Rotate90", any other
 * value (Left included) "Rotate0".
 */
SHEAF_API const char *convertReferenceEdgeToOrientation(sheaf_reference_edge_t edge);

/*
 * convertOrientationToReferenceEdge - the reverse: "Rotate0" Left, "Rotate90"
 * Top, "Rotate180" Right, "Rotate270" Bottom; 0 for any other text or none.
 */
SHEAF_API sheaf_reference_edge_t convertOrientationToReferenceEdge(const char *orientation);

/* The same two conversions under the names of the public interface. */
SHEAF_API const char *convertSHEAFReferenceEdgeToJDFOrientation(sheaf_reference_edge_t edge);
SHEAF_API sheaf_reference_edge_t convertJDFOrientationToSHEAFReferenceEdge(const char *orientation);

/*
 * Control characters. An encodable character is a byte from 0x01 to 0x1F
 * other than TAB, LF and CR, or DEL (0x7F); it is encoded as "&#x%02X;".
 * Bytes from 0x80 up are never encoded.
 */

/* containsEncodableControlCharacters - how many encodable bytes the text holds; 0 for none. */
SHEAF_API int containsEncodableControlCharacters(const char *text);

/* containsDecodableControlCharacters - 1 when the text holds "&#x" anywhere, else 0. */
SHEAF_API int containsDecodableControlCharacters(const char *text);

/*
 * encodeControlCharacters - replaces *text by a new string in which every
 * encodable byte is its reference. The result is sized from the text
 * itself; count (what containsEncodableControlCharacters gave) is accepted
 * for callers' sake and not relied on. The input text is neither changed
 * nor freed. Free the result with freeEncodedOrDecodedStrings. When memory
 * runs out *text keeps the input, so a caller frees the result only when
 * it differs from its input. Nothing happens for none.
 */
SHEAF_API void encodeControlCharacters(char **text, int count);

/*
 * decodeControlCharacters - replaces *text by a new string in which every
 * reference of an encodable byte, written with upper-case digits, is that
 * byte again; other references stay as they are. Always a new string, also
 * when nothing was replaced; ownership and failure as for
 * encodeControlCharacters.
 */
SHEAF_API void decodeControlCharacters(char **text);

/* freeEncodedOrDecodedStrings - frees a result of the two functions above; nothing for none. */
SHEAF_API void freeEncodedOrDecodedStrings(char *text);

SHEAF_END_DECLS

#endif /* SHEAF_VALUE_MAPPINGS_H */
