// The range list and default rules that the capability kinds over libsheaf
// value holders (time periods, colours) share. A default holder that is also
// a range bound belongs to that range and is released with it, once.
#ifndef FERRIX_HOLDER_RANGES_H
#define FERRIX_HOLDER_RANGES_H

#include <memory>
#include <string>
#include <vector>

namespace holder_ranges {

// A value between two bounds by the kind's order (compare gives -1, 0, 1).
template <typename Handle>
bool between(int (*compare)(Handle **, Handle **), Handle **value, Handle **lower, Handle **upper) {
    if (value == nullptr) return false;
    const int fromLower = compare(value, lower);
    const int toUpper = compare(value, upper);
    return (fromLower == 0 || fromLower == 1) && (toUpper == 0 || toUpper == -1);
}

// Releases a range's bounds: a handle both bounds hold goes once; a second
// cell of it is freed alone.
template <typename Handle>
void releaseBounds(Handle **lower, Handle **upper, void (*release)(Handle **),
                   void (*freeCell)(Handle **)) {
    if (upper != lower) {
        if (*upper == *lower) {
            freeCell(upper);
        } else {
            release(upper);
        }
    }
    release(lower);
}

template <typename Range, typename Handle>
bool sharesHandle(const std::vector<std::unique_ptr<Range>> &ranges, Handle **holder) {
    for (const auto &range : ranges) {
        if (range->getLower() == *holder || range->getUpper() == *holder) return true;
    }
    return false;
}

// Appends a range that takes over both holders; when its constructor throws
// the holders stay the caller's.
template <typename Range, typename Handle>
bool addRange(std::vector<std::unique_ptr<Range>> &ranges, Handle **lower, Handle **upper) {
    ranges.reserve(ranges.size() + 1);
    ranges.emplace_back(new Range(lower, upper));
    return true;
}

template <typename Range, typename Handle>
bool isValid(const std::vector<std::unique_ptr<Range>> &ranges, Handle **value) {
    for (const auto &range : ranges) {
        if (range->isValid(value)) return true;
    }
    return false;
}

template <typename Range, typename Handle>
bool setDefault(const std::vector<std::unique_ptr<Range>> &ranges, Handle **&current, bool &flag,
                Handle **value, void (*release)(Handle **)) {
    if (value == nullptr) return false;
    if (value == current) return true;
    if (current != nullptr && !sharesHandle(ranges, current)) release(current);
    current = value;
    flag = true;
    return true;
}

// Releases the default unless a range holds it, then the ranges.
template <typename Range, typename Handle>
void releaseAll(std::vector<std::unique_ptr<Range>> &ranges, Handle **&current,
                void (*release)(Handle **)) {
    if (current != nullptr && !sharesHandle(ranges, current)) release(current);
    current = nullptr;
    ranges.clear();
}

template <typename Range> std::string allowedValueList(const std::vector<std::unique_ptr<Range>> &ranges) {
    std::string text;
    for (const auto &range : ranges) text += range->toString() + " ";
    return text;
}

// Owns a holder until it is handed on.
template <typename Handle> class Guard {
  public:
    Guard(Handle **holder, void (*release)(Handle **)) : holder(holder), release(release) {}
    ~Guard() {
        if (holder != nullptr) release(holder);
    }
    Guard(const Guard &) = delete;
    Guard &operator=(const Guard &) = delete;
    Handle **get() const { return holder; }
    Handle **handOver() {
        Handle **given = holder;
        holder = nullptr;
        return given;
    }

  private:
    Handle **holder;
    void (*release)(Handle **);
};

} // namespace holder_ranges

#endif // FERRIX_HOLDER_RANGES_H
