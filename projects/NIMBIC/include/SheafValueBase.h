// Kind tags, the failure texts and the polymorphic holder of the typed
// job-ticket values that an import reads from a ticket.
#ifndef NIMBIC_SHEAF_VALUE_BASE_H
#define NIMBIC_SHEAF_VALUE_BASE_H

#include "nimbic_export.h"

#include <string>

namespace SheafAttrValTypes {

// Failure texts of the value classes, thrown as std::domain_error.
extern NIMBIC_API const char *const ExptMsgOutRange;
extern NIMBIC_API const char *const ExptMsgInvalidValue;

// The kind of a value. Apart from "VT_BOOLEAN" the texts are libsheaf's
// value-type names, so a kind can be matched against an attribute's type.
class NIMBIC_API TypeID {
  public:
    explicit constexpr TypeID(const char *text) : m_text(text) {}
    TypeID(const TypeID &) = default;
    TypeID &operator=(const TypeID &) = default;

    const char *str() const { return m_text; }

    bool operator==(const TypeID &other) const;
    bool operator!=(const TypeID &other) const { return !(*this == other); }
    bool operator==(const char *text) const;
    bool operator!=(const char *text) const { return !(*this == text); }

    static const TypeID Integer;
    static const TypeID Double;
    static const TypeID String;
    static const TypeID IntegerList;
    static const TypeID Boolean;
    static const TypeID Range;
    static const TypeID StartPage;
    static const TypeID DateTime;
    static const TypeID TimePeriod;
    static const TypeID RGBColorVal;
    static const TypeID ModifyRecord;

  private:
    const char *m_text;
};

// A value of some kind as the job-object tree holds it.
class NIMBIC_API SheafValueBase {
  public:
    explicit SheafValueBase(const TypeID &kind) : m_empty(true), m_kind(kind) {}
    SheafValueBase(const SheafValueBase &other) = default;
    // Values are only assigned within one kind, so the kind stays.
    SheafValueBase &operator=(const SheafValueBase &other) {
        m_empty = other.m_empty;
        return *this;
    }
    virtual ~SheafValueBase();

    virtual std::string str() const = 0;

    const TypeID &belong() const { return m_kind; }
    bool empty() const { return m_empty; }
    void hasValue(bool present) { m_empty = !present; }

  private:
    bool m_empty;
    const TypeID &m_kind;
};

// One value of class T behind the common base; readers use m_value directly.
template <class T> class NIMBIC_API SheafValueContainer : public SheafValueBase {
  public:
    explicit SheafValueContainer(const T &value) : SheafValueBase(T::typeID), m_value(value) {
        hasValue(true);
    }
    std::string str() const override { return m_value.str(); }

    T m_value;
};

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_BASE_H
