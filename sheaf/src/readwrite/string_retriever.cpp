/*
 * string_retriever.cpp - lookups over the keyword and string-pair tables.
 *
 * The tables themselves and their one-line per-table lookups are generated
 * from data/keywords.tsv and data/string_pairs.tsv. The tables are short and
 * their order decides which entry wins, so every lookup is a scan from the
 * first entry. Nothing here allocates or keeps state.
 */
#include "sheaf_keywords.h"

#include <cstring>

namespace {

/* What getEnumForString gives for a keyword that no entry holds. */
const int kUnknownKeyword = 0;
/* boolStrings has "false" as 0, so an unknown keyword reads as -1 there. */
const int kUnknownBoolean = -1;

bool sameText(const char *a, const char *b) {
    return std::strcmp(a, b) == 0;
}

using PairField = const char *sheaf_string_pair_s::*;

/* The result field of the first pair whose key field equals the text (pairs
 * without that field are passed over); the text itself when none does. */
const char *findPair(const sheaf_string_pair_s *table, const char *text, PairField key,
                     PairField result) {
    if (!table || !text) return text;
    for (const sheaf_string_pair_s *p = table; p->object_string; ++p) {
        if (p->*key && sameText(p->*key, text)) return p->*result;
    }
    return text;
}

} // namespace

extern "C" {

/*
 * getStringForEnum - the keyword of the first entry holding value, or none.
 */
const char *getStringForEnum(const sheaf_keyword_s *table, int value) {
    if (!table) return nullptr;
    for (const sheaf_keyword_s *e = table; e->keyword; ++e) {
        if (e->value == value) return e->keyword;
    }
    return nullptr;
}

/*
 * getEnumForString - the value of the first entry whose keyword equals the
 * text; 0 (-1 for boolStrings) when none does or no text is given.
 */
int getEnumForString(const sheaf_keyword_s *table, const char *keyword) {
    const int unknown = table == boolStrings ? kUnknownBoolean : kUnknownKeyword;
    if (!table || !keyword) return unknown;
    for (const sheaf_keyword_s *e = table; e->keyword; ++e) {
        if (sameText(e->keyword, keyword)) return e->value;
    }
    return unknown;
}

/*
 * getParserStringFromObjectString - the JDF text paired with a library text,
 * which may be none; the library text itself when no pair holds it.
 */
const char *getParserStringFromObjectString(const sheaf_string_pair_s *table,
                                            const char *object_string) {
    return findPair(table, object_string, &sheaf_string_pair_s::object_string,
                    &sheaf_string_pair_s::parser_string);
}

/*
 * getObjectStringFromParserString - the library text paired with a JDF text;
 * the JDF text itself when no pair holds it.
 */
const char *getObjectStringFromParserString(const sheaf_string_pair_s *table,
                                            const char *parser_string) {
    return findPair(table, parser_string, &sheaf_string_pair_s::parser_string,
                    &sheaf_string_pair_s::object_string);
}

/*
 * fromStrGetMediaType - the library text of a JDF media type: a client's
 * extension tables are asked first, the library's own table after them.
 */
const char *fromStrGetMediaType(const char *parser_string) {
    const char *ext = getExtObjectStringFromParserString(extensionMediaTypeStrings, parser_string);
    if (ext) return ext;
    return getObjectStringFromParserString(mediaTypeStrings, parser_string);
}

/* Clients may point this at a table of their own; the lookups read it at every call. */
const sheaf_string_pair_s *notificationEventStrings = notificationEventBaseStrings;

/*
 * getNotificationEventString - the JDF text of a notification event.
 */
const char *getNotificationEventString(const char *object_string) {
    return getParserStringFromObjectString(notificationEventStrings, object_string);
}

/*
 * fromStrGetNotificationEvent - the library text of a JDF notification event.
 */
const char *fromStrGetNotificationEvent(const char *parser_string) {
    return getObjectStringFromParserString(notificationEventStrings, parser_string);
}

} // extern "C"
