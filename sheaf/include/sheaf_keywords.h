/*
 * sheaf_keywords.h - the enumeration types of the object model, the keyword
 * tables that join their values to JDF keywords, the {library text, JDF text}
 * tables, and the lookups over both.
 *
 * Every lookup result is a table's own constant text, the caller's own input
 * pointer, none, or an int; nothing is allocated and nothing is freed.
 */
#ifndef SHEAF_KEYWORDS_H
#define SHEAF_KEYWORDS_H

#include "sheaf_defs.h"
#include "sheaf_object.h" /* sheaf_string_pair_s, extensionMediaTypeStrings */

/* Translates between the numbers and texts that the object model stores and the words JDF uses for
   them. Tables hold the pairs, four generic lookups search them from the first entry on, and a
   named forward and reverse function binds each search to its table. Values leave through the
   forward functions on the way to JDF and come back through the reverse ones. A miss shows
   differently in the two families: keyword lookups answer none or a number that means unknown,
   while text lookups hand the input back. The event lookups also depend on where
   notificationEventStrings points at the time of the call. */
SHEAF_BEGIN_DECLS

/*
 * Enumeration types. The values are plain ints and part of the interface:
 * they are stored in the objects and converted to JDF keywords by the tables
 * below. 0 means not set wherever a type does not list it.
 */

/* Binding kinds ("binding-type"). */
typedef int sheaf_binding_t;
/* The ring cases are separate values, not bits to combine: 4 | 6 gives 6, which is hole making
   only, whereas ring and hole making together is 5. An explicit NONE is 1, so a plain truth test
   counts it as set. */
enum {
    SHEAF_BINDING_NONE = 1,
    SHEAF_BINDING_COVER_APPLICATION_PARAMS = 2,
    SHEAF_BINDING_SPINE_TAPING_PARAMS = 3,
    SHEAF_BINDING_RING = 4,
    SHEAF_BINDING_RING_AND_HOLE_MAKING = 5,
    SHEAF_BINDING_RING_HOLE_MAKING_ONLY = 6
};

/* Binding edges ("job-binding-edge"); 0 not set. */
typedef int sheaf_binding_edge_t;
/* NONE sits in the middle at 3, which pushes right and top one higher than in
   sheaf_reference_edge_t. A reference edge of 3 (right) stored here unconverted would mean no
   binding edge. */
enum {
    SHEAF_BINDING_EDGE_BOTTOM = 1,
    SHEAF_BINDING_EDGE_LEFT = 2,
    SHEAF_BINDING_EDGE_NONE = 3,
    SHEAF_BINDING_EDGE_RIGHT = 4,
    SHEAF_BINDING_EDGE_TOP = 5
};

/* Reference edges of the finishing objects; 0 none. */
typedef int sheaf_reference_edge_t;
/* There is no constant for none, since 0 covers it. Coming from a binding edge, bottom and left
   keep their numbers, right goes from 4 to 3, top from 5 to 4, and the explicit none, 3, has to
   become 0. */
enum {
    SHEAF_REFERENCE_EDGE_BOTTOM = 1,
    SHEAF_REFERENCE_EDGE_LEFT = 2,
    SHEAF_REFERENCE_EDGE_RIGHT = 3,
    SHEAF_REFERENCE_EDGE_TOP = 4
};

/* Insert-sheet positions: after (Trailer) or before (Header) the page. */
typedef int sheaf_position_t;
/* The numbers do not follow the order of the sheets: the trailer, which comes after the page, is 1
   and the header is 2. Sorting by value would therefore put the sheets the wrong way round. */
enum { SHEAF_POSITION_TRAILER = 1, SHEAF_POSITION_HEADER = 2 };

/* Stitch types. */
typedef int sheaf_stitch_type_t;
/* A stitch type of 1 states that there is no stitching, while 0 means nobody has said anything.
   Code that merges settings has to keep the two apart, or an explicit none is lost. */
enum {
    SHEAF_STITCH_TYPE_NONE = 1,
    SHEAF_STITCH_TYPE_CORNER = 2,
    SHEAF_STITCH_TYPE_SADDLE = 3,
    SHEAF_STITCH_TYPE_SIDE = 4
};

/* Folding component types. */
typedef int sheaf_folding_component_type_t;
enum { SHEAF_FOLDING_COMPONENT_PARTIAL_PRODUCT = 1, SHEAF_FOLDING_COMPONENT_SHEET = 2 };

/* Hole-making spacings. */
typedef int sheaf_holemakingspacing_t;
enum { SHEAF_HOLE_SPACING_EVEN = 1, SHEAF_HOLE_SPACING_GROUPED2 = 2 };

/* Media colours: each JDF named colour with its Dark and Light forms. */
typedef int sheaf_media_color_t;
/* Each base colour takes three consecutive numbers: plain, dark, light. Counting base colours from
   0, colour n has 3n + 1, 3n + 2 and 3n + 3, so gray, with n = 7, has 22, 23 and 24. For any valid
   value v, (v - 1) / 3 gives the base colour and (v - 1) % 3 the shade; 23 gives 7 and 1, dark
   gray. */
enum {
    SHEAF_MEDIA_COLOR_BLACK = 1,
    SHEAF_MEDIA_COLOR_DARK_BLACK = 2,
    SHEAF_MEDIA_COLOR_LIGHT_BLACK = 3,
    SHEAF_MEDIA_COLOR_BLUE = 4,
    SHEAF_MEDIA_COLOR_DARK_BLUE = 5,
    SHEAF_MEDIA_COLOR_LIGHT_BLUE = 6,
    SHEAF_MEDIA_COLOR_BROWN = 7,
    SHEAF_MEDIA_COLOR_DARK_BROWN = 8,
    SHEAF_MEDIA_COLOR_LIGHT_BROWN = 9,
    SHEAF_MEDIA_COLOR_BUFF = 10,
    SHEAF_MEDIA_COLOR_DARK_BUFF = 11,
    SHEAF_MEDIA_COLOR_LIGHT_BUFF = 12,
    SHEAF_MEDIA_COLOR_CYAN = 13,
    SHEAF_MEDIA_COLOR_DARK_CYAN = 14,
    SHEAF_MEDIA_COLOR_LIGHT_CYAN = 15,
    SHEAF_MEDIA_COLOR_GOLD = 16,
    SHEAF_MEDIA_COLOR_DARK_GOLD = 17,
    SHEAF_MEDIA_COLOR_LIGHT_GOLD = 18,
    SHEAF_MEDIA_COLOR_GOLDENROD = 19,
    SHEAF_MEDIA_COLOR_DARK_GOLDENROD = 20,
    SHEAF_MEDIA_COLOR_LIGHT_GOLDENROD = 21,
    SHEAF_MEDIA_COLOR_GRAY = 22,
    SHEAF_MEDIA_COLOR_DARK_GRAY = 23,
    SHEAF_MEDIA_COLOR_LIGHT_GRAY = 24,
    SHEAF_MEDIA_COLOR_GREEN = 25,
    SHEAF_MEDIA_COLOR_DARK_GREEN = 26,
    SHEAF_MEDIA_COLOR_LIGHT_GREEN = 27,
    SHEAF_MEDIA_COLOR_IVORY = 28,
    SHEAF_MEDIA_COLOR_DARK_IVORY = 29,
    SHEAF_MEDIA_COLOR_LIGHT_IVORY = 30,
    SHEAF_MEDIA_COLOR_MAGENTA = 31,
    SHEAF_MEDIA_COLOR_DARK_MAGENTA = 32,
    SHEAF_MEDIA_COLOR_LIGHT_MAGENTA = 33,
    /* The groups of three also run through names that are not a single hue, so the shade
       arithmetic needs no exception for multi colour (34 to 36) or no colour (40 to 42). No colour
       is a set value and differs from 0, which means the colour is not set. */
    SHEAF_MEDIA_COLOR_MULTI_COLOR = 34,
    SHEAF_MEDIA_COLOR_DARK_MULTI_COLOR = 35,
    SHEAF_MEDIA_COLOR_LIGHT_MULTI_COLOR = 36,
    SHEAF_MEDIA_COLOR_MUSTARD = 37,
    SHEAF_MEDIA_COLOR_DARK_MUSTARD = 38,
    SHEAF_MEDIA_COLOR_LIGHT_MUSTARD = 39,
    SHEAF_MEDIA_COLOR_NO_COLOR = 40,
    SHEAF_MEDIA_COLOR_DARK_NO_COLOR = 41,
    SHEAF_MEDIA_COLOR_LIGHT_NO_COLOR = 42,
    SHEAF_MEDIA_COLOR_ORANGE = 43,
    SHEAF_MEDIA_COLOR_DARK_ORANGE = 44,
    SHEAF_MEDIA_COLOR_LIGHT_ORANGE = 45,
    SHEAF_MEDIA_COLOR_PINK = 46,
    SHEAF_MEDIA_COLOR_DARK_PINK = 47,
    SHEAF_MEDIA_COLOR_LIGHT_PINK = 48,
    SHEAF_MEDIA_COLOR_RED = 49,
    SHEAF_MEDIA_COLOR_DARK_RED = 50,
    SHEAF_MEDIA_COLOR_LIGHT_RED = 51,
    SHEAF_MEDIA_COLOR_SILVER = 52,
    SHEAF_MEDIA_COLOR_DARK_SILVER = 53,
    SHEAF_MEDIA_COLOR_LIGHT_SILVER = 54,
    SHEAF_MEDIA_COLOR_TURQUOISE = 55,
    SHEAF_MEDIA_COLOR_DARK_TURQUOISE = 56,
    SHEAF_MEDIA_COLOR_LIGHT_TURQUOISE = 57,
    SHEAF_MEDIA_COLOR_VIOLET = 58,
    SHEAF_MEDIA_COLOR_DARK_VIOLET = 59,
    SHEAF_MEDIA_COLOR_LIGHT_VIOLET = 60,
    SHEAF_MEDIA_COLOR_WHITE = 61,
    SHEAF_MEDIA_COLOR_DARK_WHITE = 62,
    SHEAF_MEDIA_COLOR_LIGHT_WHITE = 63,
    SHEAF_MEDIA_COLOR_YELLOW = 64,
    SHEAF_MEDIA_COLOR_DARK_YELLOW = 65,
    /* The last value, 66, is 22 base colours times 3 shades. A new colour belongs after it, again
       as a group of three, because inserting one in alphabetical place would renumber the colours
       behind it and change the meaning of values already stored. */
    SHEAF_MEDIA_COLOR_LIGHT_YELLOW = 66
};

/* Media coating details. */
typedef int sheaf_media_coating_detail_t;
enum { SHEAF_MEDIA_COATING_DETAIL_MAGNETIC = 1, SHEAF_MEDIA_COATING_DETAIL_METALLIC_PEARL = 2 };

/* Number-up presentation directions, named by their JDF keyword. */
typedef int sheaf_presentation_direction_t;
/* These names differ only in the case of their letters, and the case carries the meaning. Folding
   it would leave just two spellings, xyz and yxz, for eight directions. The two groups are not
   contiguous either: 1, 2, 7 and 8 start with x, and 3 to 6 start with y. */
enum {
    SHEAF_PRESENTATION_DIRECTION_Xyz = 1,
    SHEAF_PRESENTATION_DIRECTION_xyz = 2,
    SHEAF_PRESENTATION_DIRECTION_yXz = 3,
    SHEAF_PRESENTATION_DIRECTION_yxz = 4,
    SHEAF_PRESENTATION_DIRECTION_YXz = 5,
    SHEAF_PRESENTATION_DIRECTION_Yxz = 6,
    SHEAF_PRESENTATION_DIRECTION_XYz = 7,
    SHEAF_PRESENTATION_DIRECTION_xYz = 8
};

/* Trapping. */
typedef int sheaf_trapping_t;
/* Trapping switched off is 1, not 0, so testing the value for nonzero does not tell whether
   trapping is on; compare with SHEAF_TRAPPING_ON. */
enum { SHEAF_TRAPPING_NONE = 1, SHEAF_TRAPPING_ON = 2 };

/* Trimming. */
typedef int sheaf_trimming_t;
/* On is 4 here but 2 in sheaf_trapping_t, and 2 and 3 have no constant. The two settings look
   alike, yet a value copied from one to the other turns on into a number without a name. */
enum { SHEAF_TRIMMING_NONE = 1, SHEAF_TRIMMING_ON = 4 };

/* Register mark names. */
typedef int sheaf_register_mark_name_t;
enum {
    SHEAF_REGISTER_MARK_NAME_REGISTER_MARK = 1,
    SHEAF_REGISTER_MARK_NAME_REGISTER_MARK_NO_CIRCLE = 2
};

/* Trim and bleed mark names. */
typedef int sheaf_trim_bleed_mark_name_t;
enum { SHEAF_TRIM_BLEED_MARK_NAME_BLEED_MARK = 1, SHEAF_TRIM_BLEED_MARK_NAME_TRIM_MARK = 2 };

/* Page rotations. */
typedef int sheaf_rotation_t;
/* The values are positions in the list, not degrees. Degrees are (value - 1) * 90, so 4 gives 270,
   and a rotation of 0 degrees is 1, which keeps it distinct from a rotation that is not set. */
enum {
    SHEAF_ROTATION_0 = 1,
    SHEAF_ROTATION_90 = 2,
    SHEAF_ROTATION_180 = 3,
    SHEAF_ROTATION_270 = 4
};

/* Sheet sides. */
typedef int sheaf_sheet_side_t;
/* Back is 1 and front is 2, so neither side can be used as a false flag. The opposite side of a
   set value is 3 - value: 3 - 1 gives front and 3 - 2 gives back. */
enum { SHEAF_SHEET_SIDE_BACK = 1, SHEAF_SHEET_SIDE_FRONT = 2 };

/* Sides of the printed sheets. */
typedef int sheaf_sides_t;
/* Values 1 to 3 print one side and 4 and 5 print both, so a comparison with
   SHEAF_SIDES_TWO_SIDED_FLIP_X separates them as long as the order stays as it is. One-sided
   printing on the back still records a flip axis, which printing on the front does not have. */
enum {
    SHEAF_SIDES_ONE_SIDED_BACK_FLIP_X = 1,
    SHEAF_SIDES_ONE_SIDED_BACK_FLIP_Y = 2,
    SHEAF_SIDES_ONE_SIDED_FRONT = 3,
    SHEAF_SIDES_TWO_SIDED_FLIP_X = 4,
    SHEAF_SIDES_TWO_SIDED_FLIP_Y = 5
};

/* Banner-sheet types ("banner-sheet-type"). */
typedef int sheaf_banner_sheet_type_t;
/* Trailer and header share their numbers with sheaf_position_t and sheaf_separator_sheet_t, but 3
   does not carry over: here it means no banner sheet, among the separator sheets it means sheets
   between copies, and a position has no such value. */
enum { SHEAF_BANNER_SHEET_TRAILER = 1, SHEAF_BANNER_SHEET_HEADER = 2, SHEAF_BANNER_SHEET_NONE = 3 };

/* Insert-sheet contents ("insert-sheet-content"). */
typedef int sheaf_insert_sheet_content_t;
/* Switching interleaving off is a stored value of its own, 4, and not the absence of a value. A
   nonzero content therefore does not prove that a sheet will be inserted. */
enum {
    SHEAF_INSERT_SHEET_CONTENT_BLANK = 1,
    SHEAF_INSERT_SHEET_CONTENT_DUPLICATE = 2,
    SHEAF_INSERT_SHEET_CONTENT_COVER = 3,
    SHEAF_INSERT_SHEET_CONTENT_NO_INTERLEAVE = 4 /* interleaving switched off */
};

/* Separator-sheet types ("separator-sheet-type"). */
typedef int sheaf_separator_sheet_t;
/* One type carries two separate settings. Values 1, 2 and 4 speak about job sheets, and 3 and 5
   about sheets between copies. An off value covers just its own setting: 4 says nothing about
   sheets between copies, and 5 says nothing about job sheets. */
enum {
    SHEAF_SEPARATOR_SHEET_TRAILER = 1,      /* job sheet at the end */
    SHEAF_SEPARATOR_SHEET_HEADER = 2,       /* job sheet at the start */
    SHEAF_SEPARATOR_SHEET_SLIP_COPY = 3,    /* sheets between copies */
    SHEAF_SEPARATOR_SHEET_NO_JOB_SHEET = 4, /* job sheets switched off */
    SHEAF_SEPARATOR_SHEET_NO_SLIP_COPY = 5  /* sheets between copies switched off */
};

/* Kinds of a modification record. */
typedef int sheaf_modified_type_t;
enum {
    SHEAF_MODIFIED_TYPE_CREATED = 1,
    SHEAF_MODIFIED_TYPE_DELETED = 2,
    SHEAF_MODIFIED_TYPE_MODIFIED = 3
};

/* Retain actions ("retain-action"); every value without a name archives. */
typedef int sheaf_retain_action_t;
/* The fallback is to keep the job: 0 or an unknown number such as 7 counts as archive, the same as
   2. Code that acts on the value should test for the deleting cases 1, 3 and 4 and let everything
   else archive. Values 3 and 4 have no time of their own and need the attribute named beside them. */
enum {
    SHEAF_RETAIN_ACTION_DELETE = 1,
    SHEAF_RETAIN_ACTION_ARCHIVE = 2,
    SHEAF_RETAIN_ACTION_DELETE_AFTER_MIN_DURATION = 3, /* "retain-time-period" */
    SHEAF_RETAIN_ACTION_DELETE_UNTIL = 4               /* "retain-until" */
};

/*
 * Keyword tables: {value, JDF keyword} entries ended by an entry without
 * keyword. Where a value or a keyword occurs twice, the first entry wins.
 */
typedef struct sheaf_keyword_s {
    /* Values need not be unique. With entries {1, A} and {1, B}, both A and B read as 1, but 1 is
       written as A, so B comes back changed after a round trip. The entry with the preferred
       spelling must therefore stand first. */
    int32_t value;
    /* A null pointer here ends the table, so a real entry must have a keyword; entries placed
       behind one without it are out of reach. The number in the end entry does not count as a
       match, even when it equals the value looked for. */
    const char *keyword;
} sheaf_keyword_s;

/*
 * getStringForEnum - the keyword of the first entry holding value, or none.
 */
SHEAF_API const char *getStringForEnum(const sheaf_keyword_s *table, int value);

/*
 * getEnumForString - the value of the first entry whose keyword equals the
 * text (byte-wise). A text that no entry holds, or none, gives 0; for
 * boolStrings, whose "false" is 0, it gives -1.
 */
SHEAF_API int getEnumForString(const sheaf_keyword_s *table, const char *keyword);

/*
 * getParserStringFromObjectString - the JDF text of the first pair whose
 * library text equals the text; that may be none (a pair without JDF text).
 * The text itself when no pair holds it; none for none.
 */
SHEAF_API const char *getParserStringFromObjectString(const sheaf_string_pair_s *table,
                                                      const char *object_string);

/*
 * getObjectStringFromParserString - the library text of the first pair whose
 * JDF text equals the text, passing over pairs without JDF text. The text
 * itself when no pair holds it; none for none.
 */
SHEAF_API const char *getObjectStringFromParserString(const sheaf_string_pair_s *table,
                                                      const char *parser_string);

/*
 * The keyword tables, each with its forward lookup get<X>String (value ->
 * keyword, as getStringForEnum over the table) and its reverse lookup
 * fromStrGet<X> (keyword -> value, as getEnumForString over the table).
 */

SHEAF_API extern const sheaf_keyword_s boolStrings[];
/* Since 0 is the number of "false", a boolean that was left at 0 is written as "false" here.
   Whether the attribute was set at all has to be known from somewhere else before this is called. */
SHEAF_API const char *getBooleanString(int value);
/* The result has three outcomes, and -1 for an unknown text is nonzero. Using it directly as a
   condition would take a misspelt keyword for true, so check for a negative result first. */
SHEAF_API int fromStrGetBoolean(const char *keyword);

/* Like the other tables, this is declared without a size, so sizeof cannot be applied to it and a
   loop cannot count its entries beforehand. Walk it up to the entry without keyword. */
SHEAF_API extern const sheaf_keyword_s bindingStrings[];
/* A value without an entry gives none. A caller that writes the keyword out must test the pointer
   before using it as text, and this includes a binding that is not set. */
SHEAF_API const char *getBindingString(int value);
/* The answer 0 covers both an absent text and a text the table does not hold. To report an unknown
   keyword separately from a missing one, test the text itself before the call. */
SHEAF_API int fromStrGetBinding(const char *keyword);

SHEAF_API extern const sheaf_keyword_s bindingEdgeStrings[];
SHEAF_API const char *getBindingEdgeString(int value);
SHEAF_API int fromStrGetBindingEdge(const char *keyword);

/* This header declares no constants for these values, so the table is what gives the numbers their
   meaning here. Changing a number in it changes how stored values are written. */
SHEAF_API extern const sheaf_keyword_s pageRangeImpositionStrings[];
SHEAF_API const char *getPageRangeImpositionString(int value);
SHEAF_API int fromStrGetPageRangeImposition(const char *keyword);

SHEAF_API extern const sheaf_keyword_s interfaceBoxFunctionStrings[];
SHEAF_API const char *getInterfaceBoxFunctionString(int value);
SHEAF_API int fromStrGetInterfaceBoxFunction(const char *keyword);

SHEAF_API extern const sheaf_keyword_s inkNameStrings[];
SHEAF_API const char *getInkNameString(int value);
SHEAF_API int fromStrGetInkName(const char *keyword);

SHEAF_API extern const sheaf_keyword_s screeningSpotFunctionStrings[];
SHEAF_API const char *getScreeningSpotFunctionString(int value);
SHEAF_API int fromStrGetScreeningSpotFunction(const char *keyword);

SHEAF_API extern const sheaf_keyword_s screeningTypeStrings[];
SHEAF_API const char *getScreeningTypeString(int value);
SHEAF_API int fromStrGetScreeningType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s calibrationAccuracyModeStrings[];
SHEAF_API const char *getCalibrationAccuracyModeString(int value);
SHEAF_API int fromStrGetCalibrationAccuracyMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s baseScreenStrings[];
SHEAF_API const char *getBaseScreenString(int value);
SHEAF_API int fromStrGetBaseScreen(const char *keyword);

/* Job status and job status details are two tables with their own numbers. A value read with
   fromStrGetJobStatus has to be written with getJobStatusString, not with the details lookup. */
SHEAF_API extern const sheaf_keyword_s jobStatusStrings[];
SHEAF_API const char *getJobStatusString(int value);
SHEAF_API int fromStrGetJobStatus(const char *keyword);

SHEAF_API extern const sheaf_keyword_s cmykOverprintModeStrings[];
SHEAF_API const char *getCMYKOverprintModeString(int value);
SHEAF_API int fromStrGetCMYKOverprintMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s jobStatusDetailsStrings[];
SHEAF_API const char *getJobStatusDetailsString(int value);
SHEAF_API int fromStrGetJobStatusDetails(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mirrorStrings[];
SHEAF_API const char *getMirrorString(int value);
SHEAF_API int fromStrGetMirror(const char *keyword);

SHEAF_API extern const sheaf_keyword_s tonerLimitPrintModeStrings[];
SHEAF_API const char *getTonerLimitPrintModeString(int value);
SHEAF_API int fromStrGetTonerLimitPrintMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s specialPlanePriorityStrings[];
SHEAF_API const char *getSpecialPlanePriorityString(int value);
SHEAF_API int fromStrGetSpecialPlanePriority(const char *keyword);

SHEAF_API extern const sheaf_keyword_s inkUsageUnitsStrings[];
SHEAF_API const char *getInkUsageUnitsString(int value);
SHEAF_API int fromStrGetInkUsageUnits(const char *keyword);

SHEAF_API extern const sheaf_keyword_s processRunEndStatusStrings[];
SHEAF_API const char *getProcessRunEndStatusString(int value);
SHEAF_API int fromStrGetProcessRunEndStatus(const char *keyword);

SHEAF_API extern const sheaf_keyword_s startPageDescriptionStrings[];
/* The name lacks the usual String ending, but this is the ordinary forward lookup and returns a
   keyword. */
SHEAF_API const char *getStartPageDescription(int value);
SHEAF_API int fromStrGetStartPageDescription(const char *keyword);

SHEAF_API extern const sheaf_keyword_s notificationAuditClassStrings[];
SHEAF_API const char *getNotificationAuditClassString(int value);
SHEAF_API int fromStrGetNotificationAuditClass(const char *keyword);

/* Rotations are spread over three tables: this one, referenceEdgeRotationStrings and
   pageRotationStrings. All their lookups take a plain int, so the compiler does not notice a value
   handed to the wrong one. */
SHEAF_API extern const sheaf_keyword_s ctmRotationStrings[];
SHEAF_API const char *getCTMRotationString(int value);
SHEAF_API int fromStrGetCTMRotation(const char *keyword);

SHEAF_API extern const sheaf_keyword_s referenceEdgeRotationStrings[];
SHEAF_API const char *getReferenceEdgeRotationString(int value);
SHEAF_API int fromStrGetReferenceEdgeRotation(const char *keyword);

SHEAF_API extern const sheaf_keyword_s anchorStrings[];
SHEAF_API const char *getAnchorString(int value);
SHEAF_API int fromStrGetAnchor(const char *keyword);

SHEAF_API extern const sheaf_keyword_s cellToRotateStrings[];
SHEAF_API const char *getCellToRotateString(int value);
SHEAF_API int fromStrGetCellToRotate(const char *keyword);

SHEAF_API extern const sheaf_keyword_s usageCounterReasonStrings[];
SHEAF_API const char *getUsageCounterReasonString(int value);
SHEAF_API int fromStrGetUsageCounterReason(const char *keyword);

SHEAF_API extern const sheaf_keyword_s usageCounterMediaSidesStrings[];
SHEAF_API const char *getUsageCounterMediaSidesString(int value);
SHEAF_API int fromStrGetUsageCounterMediaSides(const char *keyword);

SHEAF_API extern const sheaf_keyword_s usageCounterColorantStrings[];
/* Both functions of this table say Colorants although the table name has the singular. */
SHEAF_API const char *getUsageCounterColorantsString(int value);
SHEAF_API int fromStrGetUsageCounterColorants(const char *keyword);

SHEAF_API extern const sheaf_keyword_s usageCounterUnitStrings[];
SHEAF_API const char *getUsageCounterUnitString(int value);
SHEAF_API int fromStrGetUsageCounterUnit(const char *keyword);

SHEAF_API extern const sheaf_keyword_s presentationDirectionStrings[];
SHEAF_API const char *getPresentationDirectionString(int value);
/* The bytewise comparison is essential for this table. "Xyz" and "xyz" are the separate directions
   1 and 2, so the keyword must arrive with its case untouched. */
SHEAF_API int fromStrGetPresentationDirection(const char *keyword);

SHEAF_API extern const sheaf_keyword_s finishingOrderStrings[];
SHEAF_API const char *getFinishingOrderString(int value);
SHEAF_API int fromStrGetFinishingOrder(const char *keyword);

SHEAF_API extern const sheaf_keyword_s dateFormatStrings[];
SHEAF_API const char *getDateFormatString(int value);
SHEAF_API int fromStrGetDateFormat(const char *keyword);

SHEAF_API extern const sheaf_keyword_s baseColorsStrings[];
SHEAF_API const char *getBaseColorsString(int value);
SHEAF_API int fromStrGetBaseColors(const char *keyword);

SHEAF_API extern const sheaf_keyword_s timeFormatStrings[];
SHEAF_API const char *getTimeFormatString(int value);
SHEAF_API int fromStrGetTimeFormat(const char *keyword);

SHEAF_API extern const sheaf_keyword_s templateStrings[];
SHEAF_API const char *getTemplateString(int value);
SHEAF_API int fromStrGetTemplate(const char *keyword);

SHEAF_API extern const sheaf_keyword_s carriageControlTypeStrings[];
SHEAF_API const char *getCarriageControlTypeString(int value);
SHEAF_API int fromStrGetCarriageControlType(const char *keyword);

/* Collation order and collate are separate settings with similar names. Their lookups have the
   same signature, so mixing them up compiles and shows only as a wrong or absent keyword. */
SHEAF_API extern const sheaf_keyword_s collationOrderStrings[];
SHEAF_API const char *getCollationOrderString(int value);
SHEAF_API int fromStrGetCollationOrder(const char *keyword);

SHEAF_API extern const sheaf_keyword_s collateStrings[];
SHEAF_API const char *getCollateString(int value);
SHEAF_API int fromStrGetCollate(const char *keyword);

/* The coating detail is looked up apart from the coating itself, which has coatingStrings. A
   number from one is not meaningful in the other. */
SHEAF_API extern const sheaf_keyword_s coatingDetailStrings[];
SHEAF_API const char *getCoatingDetailString(int value);
SHEAF_API int fromStrGetCoatingDetail(const char *keyword);

SHEAF_API extern const sheaf_keyword_s coatingStrings[];
SHEAF_API const char *getCoatingString(int value);
SHEAF_API int fromStrGetCoating(const char *keyword);

SHEAF_API extern const sheaf_keyword_s foldingComponentStrings[];
SHEAF_API const char *getFoldingComponentString(int value);
SHEAF_API int fromStrGetFoldingComponent(const char *keyword);

SHEAF_API extern const sheaf_keyword_s colorStandardStrings[];
SHEAF_API const char *getColorStandardString(int value);
SHEAF_API int fromStrGetColorStandard(const char *keyword);

SHEAF_API extern const sheaf_keyword_s deliveryMethodStrings[];
SHEAF_API const char *getDeliveryMethodString(int value);
SHEAF_API int fromStrGetDeliveryMethod(const char *keyword);

SHEAF_API extern const sheaf_keyword_s jobHoldActionStrings[];
SHEAF_API const char *getJobHoldActionString(int value);
/* The reverse lookup drops Job from its name, yet it searches jobHoldActionStrings like its
   forward partner. */
SHEAF_API int fromStrGetHoldAction(const char *keyword);

SHEAF_API extern const sheaf_keyword_s fuserSettingStrings[];
SHEAF_API const char *getFuserSettingString(int value);
SHEAF_API int fromStrGetFuserSetting(const char *keyword);

SHEAF_API extern const sheaf_keyword_s fitPolicyStrings[];
SHEAF_API const char *getFitPolicyString(int value);
SHEAF_API int fromStrGetFitPolicy(const char *keyword);

SHEAF_API extern const sheaf_keyword_s fitPolicyReferenceStrings[];
SHEAF_API const char *getFitPolicyReferenceString(int value);
SHEAF_API int fromStrGetFitPolicyReference(const char *keyword);

SHEAF_API extern const sheaf_keyword_s rotatePolicyStrings[];
SHEAF_API const char *getRotatePolicyString(int value);
SHEAF_API int fromStrGetRotatePolicy(const char *keyword);

/* This table and mediaHoleTypeStrings are distinct, and each has its own pair of lookups. Take the
   pair that belongs to the attribute at hand, and use the same one for reading and writing. */
SHEAF_API extern const sheaf_keyword_s holeTypeStrings[];
SHEAF_API const char *getHoleTypeString(int value);
SHEAF_API int fromStrGetHoleType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s holeSpacingStrings[];
SHEAF_API const char *getHoleSpacingString(int value);
SHEAF_API int fromStrGetHoleSpacing(const char *keyword);

SHEAF_API extern const sheaf_keyword_s contactInfoTypeStrings[];
SHEAF_API const char *getContactInfoTypeString(int value);
SHEAF_API int fromStrGetContactInfoType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s jogOffsetStrings[];
SHEAF_API const char *getJogOffsetString(int value);
SHEAF_API int fromStrGetJogOffset(const char *keyword);

/* Dark and light shades are looked up as whole values, so each needs an entry of its own: blue is
   4, and 5 finds the dark form without any composing of words. A shade without an entry would give
   none rather than its base colour. */
SHEAF_API extern const sheaf_keyword_s mediaColorStrings[];
SHEAF_API const char *getMediaColorString(int value);
SHEAF_API int fromStrGetMediaColor(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mediaHoleTypeStrings[];
SHEAF_API const char *getMediaHoleTypeString(int value);
SHEAF_API int fromStrGetMediaHoleType(const char *keyword);

/* Lookups that take a feed edge, a reference edge or a binding edge all accept an int. Pick the
   table by the attribute, because the same number can name different edges. */
SHEAF_API extern const sheaf_keyword_s mediaFeedEdgeStrings[];
SHEAF_API const char *getMediaFeedEdgeString(int value);
SHEAF_API int fromStrGetMediaFeedEdge(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mediaImagableSideStrings[];
SHEAF_API const char *getMediaImagableSideString(int value);
SHEAF_API int fromStrGetMediaImagableSide(const char *keyword);

SHEAF_API extern const sheaf_keyword_s registerMarkNameStrings[];
SHEAF_API const char *getRegisterMarkNameString(int value);
SHEAF_API int fromStrGetRegisterMarkName(const char *keyword);

SHEAF_API extern const sheaf_keyword_s trimBleedMarkNameStrings[];
SHEAF_API const char *getTrimBleedMarkNameString(int value);
SHEAF_API int fromStrGetTrimBleedMarkName(const char *keyword);

/* Mark sides, sheet sides and the sides of the printed sheets are looked up in three tables. For
   sheet sides, 1 is the back, while 1 among the printed sides is one-sided back printing with a
   flip on x. */
SHEAF_API extern const sheaf_keyword_s markSideStrings[];
SHEAF_API const char *getMarkSideString(int value);
SHEAF_API int fromStrGetMarkSide(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mediaOpacityStrings[];
SHEAF_API const char *getMediaOpacityString(int value);
SHEAF_API int fromStrGetMediaOpacity(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mediaOverrideSnapshotStrings[];
SHEAF_API const char *getMediaOverrideSnapshotString(int value);
SHEAF_API int fromStrGetMediaOverrideSnapshot(const char *keyword);

SHEAF_API extern const sheaf_keyword_s blackSubstitutionMethodStrings[];
SHEAF_API const char *getBlackSubstitutionMethodString(int value);
SHEAF_API int fromStrGetBlackSubstitutionMethod(const char *keyword);

SHEAF_API extern const sheaf_keyword_s sourceObjectsStrings[];
SHEAF_API const char *getSourceObjectString(int value);
SHEAF_API int fromStrGetSourceObject(const char *keyword);

SHEAF_API extern const sheaf_keyword_s mediaUnitFormatStrings[];
SHEAF_API const char *getMediaUnitFormatString(int value);
SHEAF_API int fromStrGetMediaUnitFormat(const char *keyword);

SHEAF_API extern const sheaf_keyword_s holeShapeStrings[];
SHEAF_API const char *getHoleShapeString(int value);
SHEAF_API int fromStrGetHoleShape(const char *keyword);

SHEAF_API extern const sheaf_keyword_s printingTypeStrings[];
SHEAF_API const char *getPrintingTypeString(int value);
SHEAF_API int fromStrGetPrintingType(const char *keyword);

/* The rendering intent and the source it comes from are two settings; the source has its own
   table, colorRenderingIntentSourceStrings, next below. */
SHEAF_API extern const sheaf_keyword_s mediaColorRenderingIntentStrings[];
SHEAF_API const char *getMediaColorRenderingIntentString(int value);
SHEAF_API int fromStrGetMediaColorRenderingIntent(const char *keyword);

SHEAF_API extern const sheaf_keyword_s colorRenderingIntentSourceStrings[];
SHEAF_API const char *getColorRenderingIntentSourceString(int value);
SHEAF_API int fromStrGetColorRenderingIntentSource(const char *keyword);

SHEAF_API extern const sheaf_keyword_s preserveKBlackModeStrings[];
SHEAF_API const char *getPreserveKBlackModeString(int value);
SHEAF_API int fromStrGetPreserveKBlackMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s preserveCMYColorsModeStrings[];
SHEAF_API const char *getPreserveCMYColorsModeString(int value);
SHEAF_API int fromStrGetPreserveCMYColorsMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s notificationDeliveryStrings[];
SHEAF_API const char *getNotificationDeliveryString(int value);
SHEAF_API int fromStrGetNotificationDelivery(const char *keyword);

SHEAF_API extern const sheaf_keyword_s numberUpFitBoxStrings[];
SHEAF_API const char *getNumberUpFitBoxString(int value);
SHEAF_API int fromStrGetNumberUpFitBox(const char *keyword);

SHEAF_API extern const sheaf_keyword_s orientationStrings[];
SHEAF_API const char *getOrientationString(int value);
SHEAF_API int fromStrGetOrientation(const char *keyword);

SHEAF_API extern const sheaf_keyword_s pageDeliveryStrings[];
SHEAF_API const char *getPageDeliveryString(int value);
SHEAF_API int fromStrGetPageDelivery(const char *keyword);

SHEAF_API extern const sheaf_keyword_s pageOrderStrings[];
SHEAF_API const char *getPageOrderString(int value);
SHEAF_API int fromStrGetPageOrder(const char *keyword);

SHEAF_API extern const sheaf_keyword_s pageRotationStrings[];
SHEAF_API const char *getPageRotationString(int value);
SHEAF_API int fromStrGetPageRotation(const char *keyword);

SHEAF_API extern const sheaf_keyword_s positionStrings[];
SHEAF_API const char *getPositionString(int value);
SHEAF_API int fromStrGetPosition(const char *keyword);

SHEAF_API extern const sheaf_keyword_s referenceEdgeStrings[];
/* Convert a binding edge to a reference edge before calling this. Passing 4 for a right binding
   edge would ask for the top edge, and 5 for a top binding edge has no constant among the
   reference edges. */
SHEAF_API const char *getReferenceEdgeString(int value);
SHEAF_API int fromStrGetReferenceEdge(const char *keyword);

SHEAF_API extern const sheaf_keyword_s referenceEdgeOrientationStrings[];
/* Orientation comes after String in this name, unlike in the reverse lookup and in most other
   pairs, so a search for the usual pattern misses it. */
SHEAF_API const char *getReferenceEdgeStringOrientation(int value);
SHEAF_API int fromStrGetReferenceEdgeOrientation(const char *keyword);

SHEAF_API extern const sheaf_keyword_s sideStrings[];
SHEAF_API const char *getSideString(int value);
SHEAF_API int fromStrGetSide(const char *keyword);

SHEAF_API extern const sheaf_keyword_s sheetSideStrings[];
SHEAF_API const char *getSheetSideString(int value);
SHEAF_API int fromStrGetSheetSide(const char *keyword);

SHEAF_API extern const sheaf_keyword_s stitchTypeStrings[];
SHEAF_API const char *getStitchTypeString(int value);
SHEAF_API int fromStrGetStitchType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s trappingTypeStrings[];
/* Trapping and trimming agree on 1 for none but not on the value for on. Passing trapping's 2 to
   getTrimmingTypeString asks for a number that has no trimming constant. */
SHEAF_API const char *getTrappingTypeString(int value);
SHEAF_API int fromStrGetTrappingType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s trimmingTypeStrings[];
SHEAF_API const char *getTrimmingTypeString(int value);
SHEAF_API int fromStrGetTrimmingType(const char *keyword);

SHEAF_API extern const sheaf_keyword_s printModeStrings[];
SHEAF_API const char *getPrintModeString(int value);
SHEAF_API int fromStrGetPrintMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s brightnessStrings[];
SHEAF_API const char *getBrightnessString(int value);
SHEAF_API int fromStrGetBrightness(const char *keyword);

SHEAF_API extern const sheaf_keyword_s digitalPressModeStrings[];
SHEAF_API const char *getDigitalPressModeString(int value);
SHEAF_API int fromStrGetDigitalPressMode(const char *keyword);

SHEAF_API extern const sheaf_keyword_s imageSmoothStrings[];
SHEAF_API const char *getImageSmoothString(int value);
SHEAF_API int fromStrGetImageSmooth(const char *keyword);

/*
 * The string-pair tables, each with its forward lookup (library text -> JDF
 * text, as getParserStringFromObjectString over the table) and its reverse
 * lookup (JDF text -> library text, as getObjectStringFromParserString). The
 * empty tables pass every text through unchanged. jtAttributetoXPathStrings
 * pairs the job attributes that a modification audit can name with their
 * JDF location; "media-x-dimension" and "media-y-dimension" share one XPath,
 * which reads back as "media-x-dimension".
 */

SHEAF_API extern const sheaf_string_pair_s documentFormatStrings[];
/* An unknown text comes back as the same pointer that went in, so the result may live only as long
   as the caller's own string. Copy it if it has to outlast that string, and do not free it as a
   separate allocation. */
SHEAF_API const char *getDocumentFormatString(const char *object_string);
/* A text that is not in the table is returned rather than refused, so a result other than none is
   no proof that the format is known. It lets formats without an entry survive reading and writing
   unchanged. */
SHEAF_API const char *fromStrGetDocumentFormat(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s documentFormatVersionStrings[];
/* None can come back even for a text that was found, when its pair has no JDF text. A caller that
   writes the result must check for it; having passed in a valid string is not enough. */
SHEAF_API const char *getDocumentFormatVersionString(const char *object_string);
SHEAF_API const char *fromStrGetDocumentFormatVersion(const char *parser_string);

/* The order of the pairs matters where two attributes share an XPath, because the reverse search
   stops at the first. Putting the y pair ahead of the x pair would change what an existing audit
   reads back as. */
SHEAF_API extern const sheaf_string_pair_s jtAttributetoXPathStrings[];
SHEAF_API const char *getXPathFromJtAttr(const char *object_string);
/* The result is not always the attribute that was written: "media-y-dimension" goes out as the
   shared XPath and returns as "media-x-dimension". An XPath without an entry returns as itself, so
   the result may still be a path and not an attribute name. */
SHEAF_API const char *getAttrNameFromXPath(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s containerFormatStrings[];
SHEAF_API const char *getContainerFormatString(const char *object_string);
SHEAF_API const char *fromStrGetContainerFormat(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s foldTypeStrings[];
SHEAF_API const char *getFoldTypeString(const char *object_string);
SHEAF_API const char *fromStrGetFoldType(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s antiAliasingStrings[];
SHEAF_API const char *getAntiAliasingString(const char *object_string);
/* The name says AliasingType, but the table searched is antiAliasingStrings, the same one
   getAntiAliasingString uses. */
SHEAF_API const char *fromStrGetAliasingType(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s fontStrings[];
SHEAF_API const char *getFontString(const char *object_string);
SHEAF_API const char *fromStrGetFont(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s inputTrayNameStrings[];
SHEAF_API const char *getInputTrayNameString(const char *object_string);
/* Tray names that the table does not hold pass through, so a name written with
   getInputTrayNameString normally returns intact. The exception is a text that equals the JDF text
   of some pair, which is turned into that pair's library text. */
SHEAF_API const char *fromStrGetInputTrayName(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s mediaStockStrings[];
SHEAF_API const char *getMediaStockString(const char *object_string);
SHEAF_API const char *fromStrGetMediaStock(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s mediaUnitStrings[];
SHEAF_API const char *getMediaUnitString(const char *object_string);
/* The plural in the name does not point to another table; this is the reverse of
   getMediaUnitString. mediaUnitFormatStrings is a different matter, a keyword table that works
   with numbers. */
SHEAF_API const char *fromStrGetMediaUnits(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s processColorModelStrings[];
SHEAF_API const char *getProcessColorModelString(const char *object_string);
SHEAF_API const char *fromStrGetProcessColorModel(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s numberUpDistributionStrings[];
SHEAF_API const char *getNumberUpDistributionString(const char *object_string);
SHEAF_API const char *fromStrGetNumberUpDistribution(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s outputBinStrings[];
SHEAF_API const char *getOutputBinString(const char *object_string);
SHEAF_API const char *fromStrGetOutputBin(const char *parser_string);

SHEAF_API extern const sheaf_string_pair_s screeningFamilyStrings[];
SHEAF_API const char *getScreeningFamilyString(const char *object_string);
SHEAF_API const char *fromStrGetScreeningFamily(const char *parser_string);

/* Media colour details: forward only. */
SHEAF_API extern const sheaf_string_pair_s mediaColorDetailStrings[];
/* There is no reverse over this table. fromStrGetMediaColorDetails sounds like one but searches
   mediaNameStrings, so a detail written here need not be restored by it. */
SHEAF_API const char *getMediaColorDetailsString(const char *object_string);

/* Media names; fromStrGetMediaColorDetails reads the same table. */
SHEAF_API extern const sheaf_string_pair_s mediaNameStrings[];
SHEAF_API const char *getMediaNameString(const char *object_string);
SHEAF_API const char *fromStrGetMediaName(const char *parser_string);
/* This gives the same answer as fromStrGetMediaName for the same text. Editing mediaNameStrings
   therefore affects how colour details are read as well as how media names are. */
SHEAF_API const char *fromStrGetMediaColorDetails(const char *parser_string);

/*
 * Media types. fromStrGetMediaType asks the client's extensionMediaTypeStrings
 * first and mediaTypeStrings only when they know nothing of the text;
 * getMediaTypeString reads mediaTypeStrings alone.
 */
SHEAF_API extern const sheaf_string_pair_s mediaTypeStrings[];
/* A library text that is known just to the client's extension table is not translated here. If the
   extension pairs library text a with JDF text B, reading B gives a, but writing a gives a again
   unless mediaTypeStrings also holds it. */
SHEAF_API const char *getMediaTypeString(const char *object_string);
/* Because the extension is asked first, a client can override the library text for a JDF type that
   mediaTypeStrings already covers. That changes reading alone and leaves the forward direction as
   it was. */
SHEAF_API const char *fromStrGetMediaType(const char *parser_string);

/*
 * Notification events. Both lookups read the table that notificationEventStrings
 * designates at every call; it starts at the empty notificationEventBaseStrings,
 * so events pass unchanged unless a client points it at a table of its own.
 */
SHEAF_API extern const sheaf_string_pair_s notificationEventBaseStrings[];
/* This is a pointer that can be reassigned, not an array like the other tables. The table it is
   pointed at must stay alive for as long as the lookups may run, and it must be built and ended
   like the other string-pair tables. */
SHEAF_API extern const sheaf_string_pair_s *notificationEventStrings;
/* The pointer is read afresh on each call, so redirecting it takes effect at once. Set it before
   events are converted: an event written under one table and read under another may not return to
   the same text. */
SHEAF_API const char *getNotificationEventString(const char *object_string);
/* With the starting table this returns its argument, the very same pointer. Code that works with
   that table can still break once a client supplies its own, because the result may then be a
   constant text from that table. */
SHEAF_API const char *fromStrGetNotificationEvent(const char *parser_string);

SHEAF_END_DECLS

#endif /* SHEAF_KEYWORDS_H */
