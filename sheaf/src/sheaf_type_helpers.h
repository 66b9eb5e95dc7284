/*
 * sheaf_type_helpers.h - former name of sheaf_type_support.h, kept for the
 * sources that still include it. Not installed.
 */
#ifndef SHEAF_TYPE_HELPERS_H
#define SHEAF_TYPE_HELPERS_H

#include "sheaf_type_support.h"

#endif /* SHEAF_TYPE_HELPERS_H */
