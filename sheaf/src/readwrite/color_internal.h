/*
 * color_internal.h - what the colour writers and readers share: the rows
 * that join colour-management attributes to the (SourceObjects, SourceCS)
 * pair of their ColorSpaceConversionOp, and small value helpers. Not
 * installed.
 *
 * The writer and the reader walk the same rows, so a setting goes out and
 * comes back under one name.
 */
#ifndef SHEAF_COLOR_INTERNAL_H
#define SHEAF_COLOR_INTERNAL_H

#include "parser/parser_navigation.h"
#include "read_internal.h"
#include "sheaf_jdf_color.h"

#include <string>
#include <vector>

namespace sheaf::rw {

/* One setting of a family: its attribute, an optional companion attribute
 * (source, threshold, mode, secondaries) and the pair of its op. */
struct CscRow {
    const char *attr;
    const char *companion; /* none when the row has none */
    const char *sourceObjects;
    const char *sourceCS;
};

/* A profile row: the attribute name behind the profile stem
 * ("job-color-profile" or "media-color-profile") and its pair. */
struct ProfileRow {
    const char *suffix;
    const char *sourceObjects;
    const char *sourceCS; /* none for output profiles */
};

extern const CscRow kRenderingIntentRows[20];
extern const CscRow kBlackPointCompensationRows[12];
extern const CscRow kRGBGray2BlackRows[5];
extern const CscRow kPreserveKBlackRows[5];
/* companion: the -mode attribute; the secondaries attribute is the row
 * name with "-secondaries" appended. */
extern const CscRow kPreserveCMYRows[5];
extern const ProfileRow kInputProfileRows[15];
/* In writing order per side: none, -text, -line-art, -smooth-shades, -image. */
extern const ProfileRow kOutputProfileRows[5];

extern const char kJobProfileStem[];
extern const char kMediaProfileStem[];
/* stem + suffix for input profiles; stem + "-output" + suffix + "-back" or
 * "-front" for output profiles (side 0 Back, 1 Front). */
std::string inputProfileName(const char *stem, const ProfileRow &row);
std::string outputProfileName(const char *stem, const ProfileRow &row, int side);

/* The integer cells of a list attribute that read as set, in order. */
std::vector<int> intList(sheaf_int_object_s *obj, const char *name);
/* The keywords of the codes joined by single blanks; codes without a
 * keyword are left out. */
std::string joinKeywords(const std::vector<int> &codes, const char *(*keyword)(int));
/* The keyword values of the blank-separated texts; texts no table lists
 * are left out, since a 0 would hide the cells after it. */
std::vector<int> keywordValues(const char *text, int (*value)(const char *));
/* Set an integer-list attribute from values; the set's status. */
int setIntList(sheaf_int_object_s *obj, const char *name, const std::vector<int> &values);

/* Set a VT_OBJECT attribute whose objects the caller made, then destroy
 * the attribute; when the set fails the objects are destroyed too. The
 * set's status (3 for no target). */
int setOwnedObjects(sheaf_int_object_s *target, sheaf_int_attr_s *attr);

/* The range text of a page range ("%ld" or "%ld ~ %ld"). */
std::string rangeText(const sheaf_int_range_s *range);
/* The range texts of a range-list attribute joined by single blanks. */
std::string rangeListText(sheaf_int_object_s *obj, const char *name);

/* Write an attribute only when the value is given (a missing keyword
 * writes nothing); failures are not reported, as the writers ignore them. */
void putText(DOMElement *element, const char *name, const char *value);
inline void putText(DOMElement *element, const char *name, const std::string &value) {
    putText(element, name, value.c_str());
}
/* A boolean attribute of the job written through the boolean table. */
void putBoolean(DOMElement *element, const char *name, int value);
/* setAttr with a failure traced as "parser_error %i, \n". */
void putTraced(DOMElement *element, const char *name, const char *value);

/* The first direct child of that name, made when there is none. */
DOMElement *firstOrNewChild(DOMElement *parent, const char *name);

/* The value of an element's attribute as a text ("" and false when absent). */
bool attrText(DOMElement *element, const char *name, std::string *out);
/* The boolean value of a "true"/"false" text; false for any other text. */
bool booleanText(const char *text, int *out);

} // namespace sheaf::rw

#endif /* SHEAF_COLOR_INTERNAL_H */
