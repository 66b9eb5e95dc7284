// The export mark of the dialog plug-in's model library.
#ifndef DIALOGEXT_EXPORT_H
#define DIALOGEXT_EXPORT_H

#if defined(DIALOGEXT_BUILDING_LIBRARY)
#define DIALOGEXT_API __attribute__((visibility("default")))
#else
#define DIALOGEXT_API
#endif

#endif // DIALOGEXT_EXPORT_H
