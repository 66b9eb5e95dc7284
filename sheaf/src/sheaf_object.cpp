/*
 * sheaf_object.cpp - the object record and the attribute-info engine.
 */
#include "sheaf_internal.h"

extern "C" {

const sheaf_name_space_s vendor_name_spaces[] = {{"velacrest", "VelaCrest"}, {nullptr, nullptr}};

} // extern "C"
