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

SHEAF_BEGIN_DECLS

/*
 * Enumeration types. The values are plain ints and part of the interface:
 * they are stored in the objects and converted to JDF keywords by the tables
 * below. 0 means not set wherever a type does not list it.
 */

/* Binding kinds ("binding-type"). */
typedef int sheaf_binding_t;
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
enum {
    SHEAF_BINDING_EDGE_BOTTOM = 1,
    SHEAF_BINDING_EDGE_LEFT = 2,
    SHEAF_BINDING_EDGE_NONE = 3,
    SHEAF_BINDING_EDGE_RIGHT = 4,
    SHEAF_BINDING_EDGE_TOP = 5
};

/* Reference edges of the finishing objects; 0 none. */
typedef int sheaf_reference_edge_t;
enum {
    SHEAF_REFERENCE_EDGE_BOTTOM = 1,
    SHEAF_REFERENCE_EDGE_LEFT = 2,
    SHEAF_REFERENCE_EDGE_RIGHT = 3,
    SHEAF_REFERENCE_EDGE_TOP = 4
};

/* Insert-sheet positions: after (Trailer) or before (Header) the page. */
typedef int sheaf_position_t;
enum { SHEAF_POSITION_TRAILER = 1, SHEAF_POSITION_HEADER = 2 };

/* Stitch types. */
typedef int sheaf_stitch_type_t;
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
    SHEAF_MEDIA_COLOR_LIGHT_YELLOW = 66
};

/* Media coating details. */
typedef int sheaf_media_coating_detail_t;
enum { SHEAF_MEDIA_COATING_DETAIL_MAGNETIC = 1, SHEAF_MEDIA_COATING_DETAIL_METALLIC_PEARL = 2 };

/* Number-up presentation directions, named by their JDF keyword. */
typedef int sheaf_presentation_direction_t;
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
enum { SHEAF_TRAPPING_NONE = 1, SHEAF_TRAPPING_ON = 2 };

/* Trimming. */
typedef int sheaf_trimming_t;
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
enum {
    SHEAF_ROTATION_0 = 1,
    SHEAF_ROTATION_90 = 2,
    SHEAF_ROTATION_180 = 3,
    SHEAF_ROTATION_270 = 4
};

/* Sheet sides. */
typedef int sheaf_sheet_side_t;
enum { SHEAF_SHEET_SIDE_BACK = 1, SHEAF_SHEET_SIDE_FRONT = 2 };

/* Sides of the printed sheets. */
typedef int sheaf_sides_t;
enum {
    SHEAF_SIDES_ONE_SIDED_BACK_FLIP_X = 1,
    SHEAF_SIDES_ONE_SIDED_BACK_FLIP_Y = 2,
    SHEAF_SIDES_ONE_SIDED_FRONT = 3,
    SHEAF_SIDES_TWO_SIDED_FLIP_X = 4,
    SHEAF_SIDES_TWO_SIDED_FLIP_Y = 5
};

/* Banner-sheet types ("banner-sheet-type"). */
typedef int sheaf_banner_sheet_type_t;
enum { SHEAF_BANNER_SHEET_TRAILER = 1, SHEAF_BANNER_SHEET_HEADER = 2, SHEAF_BANNER_SHEET_NONE = 3 };

/* Insert-sheet contents ("insert-sheet-content"). */
typedef int sheaf_insert_sheet_content_t;
enum {
    SHEAF_INSERT_SHEET_CONTENT_BLANK = 1,
    SHEAF_INSERT_SHEET_CONTENT_DUPLICATE = 2,
    SHEAF_INSERT_SHEET_CONTENT_COVER = 3,
    SHEAF_INSERT_SHEET_CONTENT_NO_INTERLEAVE = 4 /* interleaving switched off */
};

/* Separator-sheet types ("separator-sheet-type"). */
typedef int sheaf_separator_sheet_t;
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
    int32_t value;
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
 * One row per keyword table: the table, its forward lookup get<X>String
 * (value -> keyword, as getStringForEnum) and its reverse lookup
 * fromStrGet<X> (keyword -> value, as getEnumForString).
 */
#define SHEAF_KEYWORD_TABLE(table, forward, reverse)                                               \
    SHEAF_API extern const sheaf_keyword_s table[];                                                \
    SHEAF_API const char *forward(int value);                                                      \
    SHEAF_API int reverse(const char *keyword);

/* clang-format off */
SHEAF_KEYWORD_TABLE(boolStrings, getBooleanString, fromStrGetBoolean)
SHEAF_KEYWORD_TABLE(bindingStrings, getBindingString, fromStrGetBinding)
SHEAF_KEYWORD_TABLE(bindingEdgeStrings, getBindingEdgeString, fromStrGetBindingEdge)
SHEAF_KEYWORD_TABLE(pageRangeImpositionStrings, getPageRangeImpositionString, fromStrGetPageRangeImposition)
SHEAF_KEYWORD_TABLE(interfaceBoxFunctionStrings, getInterfaceBoxFunctionString, fromStrGetInterfaceBoxFunction)
SHEAF_KEYWORD_TABLE(inkNameStrings, getInkNameString, fromStrGetInkName)
SHEAF_KEYWORD_TABLE(screeningSpotFunctionStrings, getScreeningSpotFunctionString, fromStrGetScreeningSpotFunction)
SHEAF_KEYWORD_TABLE(screeningTypeStrings, getScreeningTypeString, fromStrGetScreeningType)
SHEAF_KEYWORD_TABLE(calibrationAccuracyModeStrings, getCalibrationAccuracyModeString, fromStrGetCalibrationAccuracyMode)
SHEAF_KEYWORD_TABLE(baseScreenStrings, getBaseScreenString, fromStrGetBaseScreen)
SHEAF_KEYWORD_TABLE(jobStatusStrings, getJobStatusString, fromStrGetJobStatus)
SHEAF_KEYWORD_TABLE(cmykOverprintModeStrings, getCMYKOverprintModeString, fromStrGetCMYKOverprintMode)
SHEAF_KEYWORD_TABLE(jobStatusDetailsStrings, getJobStatusDetailsString, fromStrGetJobStatusDetails)
SHEAF_KEYWORD_TABLE(mirrorStrings, getMirrorString, fromStrGetMirror)
SHEAF_KEYWORD_TABLE(tonerLimitPrintModeStrings, getTonerLimitPrintModeString, fromStrGetTonerLimitPrintMode)
SHEAF_KEYWORD_TABLE(specialPlanePriorityStrings, getSpecialPlanePriorityString, fromStrGetSpecialPlanePriority)
SHEAF_KEYWORD_TABLE(inkUsageUnitsStrings, getInkUsageUnitsString, fromStrGetInkUsageUnits)
SHEAF_KEYWORD_TABLE(processRunEndStatusStrings, getProcessRunEndStatusString, fromStrGetProcessRunEndStatus)
SHEAF_KEYWORD_TABLE(startPageDescriptionStrings, getStartPageDescription, fromStrGetStartPageDescription)
SHEAF_KEYWORD_TABLE(notificationAuditClassStrings, getNotificationAuditClassString, fromStrGetNotificationAuditClass)
SHEAF_KEYWORD_TABLE(ctmRotationStrings, getCTMRotationString, fromStrGetCTMRotation)
SHEAF_KEYWORD_TABLE(referenceEdgeRotationStrings, getReferenceEdgeRotationString, fromStrGetReferenceEdgeRotation)
SHEAF_KEYWORD_TABLE(anchorStrings, getAnchorString, fromStrGetAnchor)
SHEAF_KEYWORD_TABLE(cellToRotateStrings, getCellToRotateString, fromStrGetCellToRotate)
SHEAF_KEYWORD_TABLE(usageCounterReasonStrings, getUsageCounterReasonString, fromStrGetUsageCounterReason)
SHEAF_KEYWORD_TABLE(usageCounterMediaSidesStrings, getUsageCounterMediaSidesString, fromStrGetUsageCounterMediaSides)
SHEAF_KEYWORD_TABLE(usageCounterColorantStrings, getUsageCounterColorantsString, fromStrGetUsageCounterColorants)
SHEAF_KEYWORD_TABLE(usageCounterUnitStrings, getUsageCounterUnitString, fromStrGetUsageCounterUnit)
SHEAF_KEYWORD_TABLE(presentationDirectionStrings, getPresentationDirectionString, fromStrGetPresentationDirection)
SHEAF_KEYWORD_TABLE(finishingOrderStrings, getFinishingOrderString, fromStrGetFinishingOrder)
SHEAF_KEYWORD_TABLE(dateFormatStrings, getDateFormatString, fromStrGetDateFormat)
SHEAF_KEYWORD_TABLE(baseColorsStrings, getBaseColorsString, fromStrGetBaseColors)
SHEAF_KEYWORD_TABLE(timeFormatStrings, getTimeFormatString, fromStrGetTimeFormat)
SHEAF_KEYWORD_TABLE(templateStrings, getTemplateString, fromStrGetTemplate)
SHEAF_KEYWORD_TABLE(carriageControlTypeStrings, getCarriageControlTypeString, fromStrGetCarriageControlType)
SHEAF_KEYWORD_TABLE(collationOrderStrings, getCollationOrderString, fromStrGetCollationOrder)
SHEAF_KEYWORD_TABLE(collateStrings, getCollateString, fromStrGetCollate)
SHEAF_KEYWORD_TABLE(coatingDetailStrings, getCoatingDetailString, fromStrGetCoatingDetail)
SHEAF_KEYWORD_TABLE(coatingStrings, getCoatingString, fromStrGetCoating)
SHEAF_KEYWORD_TABLE(foldingComponentStrings, getFoldingComponentString, fromStrGetFoldingComponent)
SHEAF_KEYWORD_TABLE(colorStandardStrings, getColorStandardString, fromStrGetColorStandard)
SHEAF_KEYWORD_TABLE(deliveryMethodStrings, getDeliveryMethodString, fromStrGetDeliveryMethod)
SHEAF_KEYWORD_TABLE(jobHoldActionStrings, getJobHoldActionString, fromStrGetHoldAction)
SHEAF_KEYWORD_TABLE(fuserSettingStrings, getFuserSettingString, fromStrGetFuserSetting)
SHEAF_KEYWORD_TABLE(fitPolicyStrings, getFitPolicyString, fromStrGetFitPolicy)
SHEAF_KEYWORD_TABLE(fitPolicyReferenceStrings, getFitPolicyReferenceString, fromStrGetFitPolicyReference)
SHEAF_KEYWORD_TABLE(rotatePolicyStrings, getRotatePolicyString, fromStrGetRotatePolicy)
SHEAF_KEYWORD_TABLE(holeTypeStrings, getHoleTypeString, fromStrGetHoleType)
SHEAF_KEYWORD_TABLE(holeSpacingStrings, getHoleSpacingString, fromStrGetHoleSpacing)
SHEAF_KEYWORD_TABLE(contactInfoTypeStrings, getContactInfoTypeString, fromStrGetContactInfoType)
SHEAF_KEYWORD_TABLE(jogOffsetStrings, getJogOffsetString, fromStrGetJogOffset)
SHEAF_KEYWORD_TABLE(mediaColorStrings, getMediaColorString, fromStrGetMediaColor)
SHEAF_KEYWORD_TABLE(mediaHoleTypeStrings, getMediaHoleTypeString, fromStrGetMediaHoleType)
SHEAF_KEYWORD_TABLE(mediaFeedEdgeStrings, getMediaFeedEdgeString, fromStrGetMediaFeedEdge)
SHEAF_KEYWORD_TABLE(mediaImagableSideStrings, getMediaImagableSideString, fromStrGetMediaImagableSide)
SHEAF_KEYWORD_TABLE(registerMarkNameStrings, getRegisterMarkNameString, fromStrGetRegisterMarkName)
SHEAF_KEYWORD_TABLE(trimBleedMarkNameStrings, getTrimBleedMarkNameString, fromStrGetTrimBleedMarkName)
SHEAF_KEYWORD_TABLE(markSideStrings, getMarkSideString, fromStrGetMarkSide)
SHEAF_KEYWORD_TABLE(mediaOpacityStrings, getMediaOpacityString, fromStrGetMediaOpacity)
SHEAF_KEYWORD_TABLE(mediaOverrideSnapshotStrings, getMediaOverrideSnapshotString, fromStrGetMediaOverrideSnapshot)
SHEAF_KEYWORD_TABLE(blackSubstitutionMethodStrings, getBlackSubstitutionMethodString, fromStrGetBlackSubstitutionMethod)
SHEAF_KEYWORD_TABLE(sourceObjectsStrings, getSourceObjectString, fromStrGetSourceObject)
SHEAF_KEYWORD_TABLE(mediaUnitFormatStrings, getMediaUnitFormatString, fromStrGetMediaUnitFormat)
SHEAF_KEYWORD_TABLE(holeShapeStrings, getHoleShapeString, fromStrGetHoleShape)
SHEAF_KEYWORD_TABLE(printingTypeStrings, getPrintingTypeString, fromStrGetPrintingType)
SHEAF_KEYWORD_TABLE(mediaColorRenderingIntentStrings, getMediaColorRenderingIntentString, fromStrGetMediaColorRenderingIntent)
SHEAF_KEYWORD_TABLE(colorRenderingIntentSourceStrings, getColorRenderingIntentSourceString, fromStrGetColorRenderingIntentSource)
SHEAF_KEYWORD_TABLE(preserveKBlackModeStrings, getPreserveKBlackModeString, fromStrGetPreserveKBlackMode)
SHEAF_KEYWORD_TABLE(preserveCMYColorsModeStrings, getPreserveCMYColorsModeString, fromStrGetPreserveCMYColorsMode)
SHEAF_KEYWORD_TABLE(notificationDeliveryStrings, getNotificationDeliveryString, fromStrGetNotificationDelivery)
SHEAF_KEYWORD_TABLE(numberUpFitBoxStrings, getNumberUpFitBoxString, fromStrGetNumberUpFitBox)
SHEAF_KEYWORD_TABLE(orientationStrings, getOrientationString, fromStrGetOrientation)
SHEAF_KEYWORD_TABLE(pageDeliveryStrings, getPageDeliveryString, fromStrGetPageDelivery)
SHEAF_KEYWORD_TABLE(pageOrderStrings, getPageOrderString, fromStrGetPageOrder)
SHEAF_KEYWORD_TABLE(pageRotationStrings, getPageRotationString, fromStrGetPageRotation)
SHEAF_KEYWORD_TABLE(positionStrings, getPositionString, fromStrGetPosition)
SHEAF_KEYWORD_TABLE(referenceEdgeStrings, getReferenceEdgeString, fromStrGetReferenceEdge)
SHEAF_KEYWORD_TABLE(referenceEdgeOrientationStrings, getReferenceEdgeStringOrientation, fromStrGetReferenceEdgeOrientation)
SHEAF_KEYWORD_TABLE(sideStrings, getSideString, fromStrGetSide)
SHEAF_KEYWORD_TABLE(sheetSideStrings, getSheetSideString, fromStrGetSheetSide)
SHEAF_KEYWORD_TABLE(stitchTypeStrings, getStitchTypeString, fromStrGetStitchType)
SHEAF_KEYWORD_TABLE(trappingTypeStrings, getTrappingTypeString, fromStrGetTrappingType)
SHEAF_KEYWORD_TABLE(trimmingTypeStrings, getTrimmingTypeString, fromStrGetTrimmingType)
SHEAF_KEYWORD_TABLE(printModeStrings, getPrintModeString, fromStrGetPrintMode)
SHEAF_KEYWORD_TABLE(brightnessStrings, getBrightnessString, fromStrGetBrightness)
SHEAF_KEYWORD_TABLE(digitalPressModeStrings, getDigitalPressModeString, fromStrGetDigitalPressMode)
SHEAF_KEYWORD_TABLE(imageSmoothStrings, getImageSmoothString, fromStrGetImageSmooth)
/* clang-format on */

#undef SHEAF_KEYWORD_TABLE

/*
 * One row per string-pair table: the table, its forward lookup (library text
 * -> JDF text, as getParserStringFromObjectString) and its reverse lookup
 * (JDF text -> library text, as getObjectStringFromParserString). The empty
 * tables pass every text through unchanged. jtAttributetoXPathStrings pairs
 * the job attributes that a modification audit can name with their JDF
 * location; "media-x-dimension" and "media-y-dimension" share one XPath,
 * which reads back as "media-x-dimension".
 */
#define SHEAF_STRING_PAIR_TABLE(table, forward, reverse)                                           \
    SHEAF_API extern const sheaf_string_pair_s table[];                                            \
    SHEAF_API const char *forward(const char *object_string);                                      \
    SHEAF_API const char *reverse(const char *parser_string);

/* clang-format off */
SHEAF_STRING_PAIR_TABLE(documentFormatStrings, getDocumentFormatString, fromStrGetDocumentFormat)
SHEAF_STRING_PAIR_TABLE(documentFormatVersionStrings, getDocumentFormatVersionString, fromStrGetDocumentFormatVersion)
SHEAF_STRING_PAIR_TABLE(jtAttributetoXPathStrings, getXPathFromJtAttr, getAttrNameFromXPath)
SHEAF_STRING_PAIR_TABLE(containerFormatStrings, getContainerFormatString, fromStrGetContainerFormat)
SHEAF_STRING_PAIR_TABLE(foldTypeStrings, getFoldTypeString, fromStrGetFoldType)
SHEAF_STRING_PAIR_TABLE(antiAliasingStrings, getAntiAliasingString, fromStrGetAliasingType)
SHEAF_STRING_PAIR_TABLE(fontStrings, getFontString, fromStrGetFont)
SHEAF_STRING_PAIR_TABLE(inputTrayNameStrings, getInputTrayNameString, fromStrGetInputTrayName)
SHEAF_STRING_PAIR_TABLE(mediaStockStrings, getMediaStockString, fromStrGetMediaStock)
SHEAF_STRING_PAIR_TABLE(mediaUnitStrings, getMediaUnitString, fromStrGetMediaUnits)
SHEAF_STRING_PAIR_TABLE(processColorModelStrings, getProcessColorModelString, fromStrGetProcessColorModel)
SHEAF_STRING_PAIR_TABLE(numberUpDistributionStrings, getNumberUpDistributionString, fromStrGetNumberUpDistribution)
SHEAF_STRING_PAIR_TABLE(outputBinStrings, getOutputBinString, fromStrGetOutputBin)
SHEAF_STRING_PAIR_TABLE(screeningFamilyStrings, getScreeningFamilyString, fromStrGetScreeningFamily)
/* clang-format on */

#undef SHEAF_STRING_PAIR_TABLE

/* Media colour details: forward only. */
SHEAF_API extern const sheaf_string_pair_s mediaColorDetailStrings[];
SHEAF_API const char *getMediaColorDetailsString(const char *object_string);

/* Media names; fromStrGetMediaColorDetails reads the same table. */
SHEAF_API extern const sheaf_string_pair_s mediaNameStrings[];
SHEAF_API const char *getMediaNameString(const char *object_string);
SHEAF_API const char *fromStrGetMediaName(const char *parser_string);
SHEAF_API const char *fromStrGetMediaColorDetails(const char *parser_string);

/*
 * Media types. fromStrGetMediaType asks the client's extensionMediaTypeStrings
 * first and mediaTypeStrings only when they know nothing of the text;
 * getMediaTypeString reads mediaTypeStrings alone.
 */
SHEAF_API extern const sheaf_string_pair_s mediaTypeStrings[];
SHEAF_API const char *getMediaTypeString(const char *object_string);
SHEAF_API const char *fromStrGetMediaType(const char *parser_string);

/*
 * Notification events. Both lookups read the table that notificationEventStrings
 * designates at every call; it starts at the empty notificationEventBaseStrings,
 * so events pass unchanged unless a client points it at a table of its own.
 */
SHEAF_API extern const sheaf_string_pair_s notificationEventBaseStrings[];
SHEAF_API extern const sheaf_string_pair_s *notificationEventStrings;
SHEAF_API const char *getNotificationEventString(const char *object_string);
SHEAF_API const char *fromStrGetNotificationEvent(const char *parser_string);

SHEAF_END_DECLS

#endif /* SHEAF_KEYWORDS_H */
