/*
 * sheaf_rgb.cpp - RGB colours of three 8-bit components, as text "r g b".
 */
#include "sheaf_internal.h"
#include "sheaf_value_scan.h"

#include <cstdio>
#include <cstdlib>

namespace {

const int kComponentMin = 0;
const int kComponentMax = 255;
/* Start value of the text reader: a component left unread is refused. */
const int kUnread = -1;
const char kRGBPattern[] = "%d %d %d";

bool isComponent(int v) {
    return v >= kComponentMin && v <= kComponentMax;
}

/* Stores one component; out-of-range values are refused. */
int setComponent(sheaf_RGB_s *rgb, int32_t sheaf_RGB_s::*field, int v) {
    if (!rgb || !isComponent(v)) return SHEAF_ERR_INVALID;
    rgb->*field = v;
    return SHEAF_OK;
}

} // namespace

extern "C" {

/*
 * newRGB - a new colour; 2 when out is none or a component is outside 0
 * to 255, 1 out of memory. The caller owns it until it is set.
 */
SHEAF_API int newRGB(sheaf_RGB_s **out, int red, int green, int blue) {
    if (!out || !isComponent(red) || !isComponent(green) || !isComponent(blue))
        return SHEAF_ERR_INVALID;
    auto *rgb = static_cast<sheaf_RGB_s *>(std::malloc(sizeof(sheaf_RGB_s)));
    if (!rgb) return SHEAF_ERR_MEMORY;
    rgb->red = red;
    rgb->green = green;
    rgb->blue = blue;
    *out = rgb;
    return SHEAF_OK;
}

/*
 * newRGBFromString - a colour from "r g b"; 2 for no text, a missing
 * component or one outside 0 to 255.
 */
SHEAF_API int newRGBFromString(sheaf_RGB_s **out, const char *text) {
    if (!out || !text) return SHEAF_ERR_INVALID;
    int red = kUnread, green = kUnread, blue = kUnread;
    int *const fields[] = {&red, &green, &blue};
    sheaf::scanInts(text, kRGBPattern, fields);
    return newRGB(out, red, green, blue);
}

/*
 * destroyRGB - frees a colour; nothing for none.
 */
SHEAF_API void destroyRGB(sheaf_RGB_s *rgb) {
    std::free(rgb);
}

/*
 * setRed, setGreen, setBlue - store a component; 2 outside 0 to 255
 * (unchanged).
 */
SHEAF_API int setRed(sheaf_RGB_s *rgb, int v) {
    return setComponent(rgb, &sheaf_RGB_s::red, v);
}
SHEAF_API int setGreen(sheaf_RGB_s *rgb, int v) {
    return setComponent(rgb, &sheaf_RGB_s::green, v);
}
SHEAF_API int setBlue(sheaf_RGB_s *rgb, int v) {
    return setComponent(rgb, &sheaf_RGB_s::blue, v);
}

/*
 * getRed, getGreen, getBlue - the component; 0 for none.
 */
SHEAF_API int getRed(const sheaf_RGB_s *rgb) {
    return rgb ? rgb->red : 0;
}
SHEAF_API int getGreen(const sheaf_RGB_s *rgb) {
    return rgb ? rgb->green : 0;
}
SHEAF_API int getBlue(const sheaf_RGB_s *rgb) {
    return rgb ? rgb->blue : 0;
}

/*
 * toStringRGB - "r g b". The buffer holds at least SHEAF_RGB_TEXT_SIZE
 * characters. Returns the buffer, none when either argument is none.
 */
SHEAF_API char *toStringRGB(char *buffer, const sheaf_RGB_s *rgb) {
    if (!buffer || !rgb) return nullptr;
    std::snprintf(buffer, SHEAF_RGB_TEXT_SIZE, "%d %d %d", rgb->red, rgb->green, rgb->blue);
    return buffer;
}

/*
 * cloneRGB - an independent copy; 2 when either is none, 1 out of memory.
 */
SHEAF_API int cloneRGB(sheaf_RGB_s **out, const sheaf_RGB_s *rgb) {
    if (!out || !rgb) return SHEAF_ERR_INVALID;
    return newRGB(out, rgb->red, rgb->green, rgb->blue);
}

/*
 * compareRGB - 0 when all three components are equal (or both are none),
 * else 1.
 */
SHEAF_API int compareRGB(const sheaf_RGB_s *a, const sheaf_RGB_s *b) {
    if (!a || !b) return a == b ? 0 : 1;
    return (a->red == b->red && a->green == b->green && a->blue == b->blue) ? 0 : 1;
}

/*
 * setRGBAttribute - sets one colour in an object.
 *
 * On 0 the object owns the colour; otherwise it stays the caller's.
 */
SHEAF_API int setRGBAttribute(sheaf_int_object_s *obj, const char *name, sheaf_RGB_s *rgb) {
    return sheaf::setOne(obj, name, VT_RGB, rgb);
}

} // extern "C"
