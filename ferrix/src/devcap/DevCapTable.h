// The built-in DEVCAPAPI capability table, generated from
// data/devcap_capabilities.tsv. One text serves the capability model's table
// and the capability set's own lookups.
#ifndef FERRIX_DEV_CAP_TABLE_H
#define FERRIX_DEV_CAP_TABLE_H

extern const char DEVCAP_XML[];

#endif // FERRIX_DEV_CAP_TABLE_H
