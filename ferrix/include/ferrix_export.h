// ferrix_export.h - the export mark of libferrix's interface.
//
// libferrix is built with hidden visibility; what it offers its clients
// carries FERRIX_API.
#ifndef FERRIX_EXPORT_H
#define FERRIX_EXPORT_H

#if defined(FERRIX_BUILDING_LIBRARY)
#define FERRIX_API __attribute__((visibility("default")))
#else
#define FERRIX_API
#endif

#endif // FERRIX_EXPORT_H
