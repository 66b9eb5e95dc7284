/*
 * sheaf_media.h - the media object.
 */
#ifndef SHEAF_MEDIA_H
#define SHEAF_MEDIA_H

#include "sheaf_defs.h"

SHEAF_BEGIN_DECLS

SHEAF_END_DECLS

#endif /* SHEAF_MEDIA_H */
