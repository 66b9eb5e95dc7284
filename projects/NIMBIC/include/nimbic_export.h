// nimbic_export.h - the export mark of libnimbic's interface.
//
// libnimbic is built with hidden visibility; what it offers its clients,
// classes, functions and the vocabulary constants alike, carries NIMBIC_API.
#ifndef NIMBIC_EXPORT_H
#define NIMBIC_EXPORT_H

#if defined(NIMBIC_BUILDING_LIBRARY)
#define NIMBIC_API __attribute__((visibility("default")))
#else
#define NIMBIC_API
#endif

#endif // NIMBIC_EXPORT_H
