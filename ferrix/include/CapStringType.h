// CapStringType - a capability whose values are texts: enumerations, names,
// booleans as texts and free strings. Each allowed value is a
// LocalizedString named by the value, owned by the capability; duplicates
// are kept. The regular expression is stored, not applied.
#ifndef FERRIX_CAP_STRING_TYPE_H
#define FERRIX_CAP_STRING_TYPE_H

#include "ferrix_export.h"

#include "CapAttribute.h"

#include <memory>
#include <string>
#include <vector>

class FERRIX_API CapStringType : public CapAttribute {
  public:
    // The kind of DevCap State element the capability stands for.
    enum State { BOOLEAN_STATE = 0, NAME_STATE = 1, ENUMERATION_STATE = 2, STRING_STATE = 3 };

    explicit CapStringType(std::string name);
    CapStringType();
    ~CapStringType() override;

    // Borrowed pointers, in the order added.
    virtual std::vector<LocalizedString *> getValueList() const;
    virtual bool isValid(std::string value) const;
    // False for an empty value.
    virtual bool addValue(std::string value);
    // Throws JtRuntimeException code 1 for a capability the table marks
    // Required; any other value, also one not listed, is stored.
    virtual bool setDefault(std::string value);
    // addValue, then setDefault when isDefault is set (also after a refusal).
    virtual bool addValue(std::string value, bool isDefault);
    // The first value of that text, borrowed; null for none.
    virtual LocalizedString *getValueLoc(std::string value) const;
    virtual bool hasDefault() const;
    virtual std::string getDefault() const;
    // False for an empty pattern, which leaves the stored one.
    virtual bool setRegularExpression(std::string pattern);
    virtual std::string getRegularExpression() const;
    virtual void setState(State state);
    virtual State getState() const;
    // Takes over the value; false for null.
    virtual bool addValue(LocalizedString *value);
    virtual void setRequired(std::string value);
    // The capability's own Required text, else the table's.
    virtual std::string getRequired() const;

  private:
    // The default checks of the trimming definition and the DevCap codec
    // drop defaults that do not fit the capability.
    friend struct DefaultValidation;

    State state = ENUMERATION_STATE;
    std::string regularExpression;
    std::string defaultValue;
    bool defaultSet = false;
    std::string required;
    std::vector<std::unique_ptr<LocalizedString>> values;
};

#endif // FERRIX_CAP_STRING_TYPE_H
