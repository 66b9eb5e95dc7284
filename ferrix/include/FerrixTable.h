// FerrixTable.h - the built-in FERRIX attribute table: per JMF object class
// and attribute, the kind and XML path of the value (generated from data).
#ifndef FERRIX_FERRIX_TABLE_H
#define FERRIX_FERRIX_TABLE_H

#include "ferrix_export.h"

// Up to and with the class JmfJobEntry, the rest, and both joined.
extern FERRIX_API const char FERRIX_XML1[];
extern FERRIX_API const char FERRIX_XML2[];
extern FERRIX_API const char FERRIX_XML[];

#endif // FERRIX_FERRIX_TABLE_H
