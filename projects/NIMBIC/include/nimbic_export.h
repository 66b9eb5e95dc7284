// Symbol visibility of libnimbic's public interface. The library is built
// with hidden visibility; everything callers may use is marked NIMBIC_API.
#ifndef NIMBIC_EXPORT_H
#define NIMBIC_EXPORT_H

#ifndef NIMBIC_API
#define NIMBIC_API __attribute__((visibility("default")))
#endif

#endif // NIMBIC_EXPORT_H
