// Holds a libsheaf value until it is handed over. Writing an error record
// can throw when memory runs out; a value held here is freed on that way
// out instead of being lost.
#ifndef NIMBIC_SHEAF_HOLD_H
#define NIMBIC_SHEAF_HOLD_H

#include <sheaf.h>

namespace nimbic_engine {

template <typename T, void (*Free)(T *)> class SheafHold {
  public:
    SheafHold() = default;
    explicit SheafHold(T *value) : value_(value) {}
    ~SheafHold() {
        if (value_ != nullptr) Free(value_);
    }
    SheafHold(SheafHold &&other) noexcept : value_(other.release()) {}
    SheafHold(const SheafHold &) = delete;
    SheafHold &operator=(const SheafHold &) = delete;

    T *get() const { return value_; }
    // For a creating function's out parameter.
    T **out() { return &value_; }
    // The value is someone else's from now on.
    T *release() {
        T *value = value_;
        value_ = nullptr;
        return value;
    }

  private:
    T *value_ = nullptr;
};

typedef SheafHold<sheaf_int_attr_s, destroyAttribute> HeldAttribute;
typedef SheafHold<sheaf_int_object_s, destroy> HeldObject;
typedef SheafHold<sheaf_int_range_s, destroyRange> HeldRange;
typedef SheafHold<sheaf_int_modified_s, destroyModified> HeldRecord;
typedef SheafHold<sheaf_int_date_time_s, destroyDateTime> HeldDateTime;

} // namespace nimbic_engine

#endif // NIMBIC_SHEAF_HOLD_H
