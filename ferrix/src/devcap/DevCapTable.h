// The built-in DEVCAPAPI capability table, generated from
// data/devcap_capabilities.tsv. One text serves the capability model's table
// and the capability set's own lookups.
#ifndef FERRIX_DEV_CAP_TABLE_H
#define FERRIX_DEV_CAP_TABLE_H

extern const char DEVCAP_XML[];
// The media-catalog table, generated from data/devcap_catalog.tsv.
extern const char DEVCAP_XML_CATALOG[];

#endif // FERRIX_DEV_CAP_TABLE_H
