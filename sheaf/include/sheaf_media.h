/*
 * sheaf_media.h - the media object ("SHEAF_MEDIA"): one paper or other
 * stock, stored as the media of a job, document, page range, page cell,
 * binding or special sheet. Attribute names begin with "media-".
 */
#ifndef SHEAF_MEDIA_H
#define SHEAF_MEDIA_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

/*
 * newMedia() - a new media, named when name is given (not blank). Every
 * attribute starts not set. With a client's media extension entry the
 * object handed out is the top extension object in front of the media.
 * The other six functions follow the seven-function pattern of the types.
 */
SHEAF_API int newMedia(sheaf_int_object_s **out, const char *name);
SHEAF_API void destroyMedia(sheaf_int_object_s *media);
SHEAF_API sheaf_int_attr_s *getMediaAttrValue(void *data, const char *name);
SHEAF_API int setMediaAttrValue(void *data, sheaf_int_attr_s *attr);
SHEAF_API int cloneMedia(sheaf_int_object_s **out, sheaf_int_object_s *src);
SHEAF_API int compareMedia(sheaf_int_object_s *a, sheaf_int_object_s *b);
SHEAF_API int getMediaAttributes(char ***names);

/* 1 when two media hold equal attributes, else 0 (extension data aside). */
SHEAF_API int mediaEquals(sheaf_int_object_s *a, sheaf_int_object_s *b);
/* Exchanges media-x-dimension and media-y-dimension. */
SHEAF_API void swapDimensions(sheaf_int_object_s *media);

SHEAF_END_DECLS

#endif /* SHEAF_MEDIA_H */
