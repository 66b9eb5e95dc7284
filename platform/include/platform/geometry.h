// Points, sizes, rectangles and colours of the view tree and the drawing
// layer. Coordinates grow to the right and upwards, in points.
#ifndef PLATFORM_GEOMETRY_H
#define PLATFORM_GEOMETRY_H

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point &o) const { return x == o.x && y == o.y; }
};

struct Size {
    double width = 0;
    double height = 0;
    bool operator==(const Size &o) const { return width == o.width && height == o.height; }
};

struct Rect {
    Point origin;
    Size size;
    Rect() = default;
    Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // Inclusive at the lower edges, exclusive at the upper ones.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool operator==(const Rect &o) const { return origin == o.origin && size == o.size; }
};

// A colour in the sRGB space, components 0 to 1.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;
    bool operator==(const Color &o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
};

} // namespace platform

#endif // PLATFORM_GEOMETRY_H
