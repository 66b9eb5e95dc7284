// JmfFactory.h - the entry point of the message model: a factory per sender
// id and JMF version, plus the process-wide state every JMF object shares
// (the parsed FERRIX attribute table, the enumeration registry, the API
// version text).
#ifndef FERRIX_JMF_FACTORY_H
#define FERRIX_JMF_FACTORY_H

#include "ferrix_export.h"

#include "EVersion.h"
#include "JmfAttribute.h"

#include <map>
#include <mutex>
#include <string>

class EAttribute;
class Jmf;
class JmfMessage;
class JmfObject;
class JtTimePeriod;
class XMLFile;

class FERRIX_API JmfFactory {
  public:
    // A null or blank sender id throws code 1 before anything is counted.
    // A null version or EVersion::UNKNOWN gives EVersion::LATEST.
    explicit JmfFactory(const char *senderId);
    explicit JmfFactory(const std::string &senderId);
    JmfFactory(const char *senderId, const EVersion *version);
    JmfFactory(const std::string &senderId, const EVersion *version);
    ~JmfFactory();
    JmfFactory(const JmfFactory &) = delete;
    JmfFactory &operator=(const JmfFactory &) = delete;

    const char *getSenderId() const;
    const EVersion *getVersion() const;

    // ---- Documents ----
    // newJmf - a new root holding message (which it owns from then on), with
    // this factory's sender id and version and the current time; null for
    // a null message.
    Jmf *newJmf(JmfMessage *message);
    // newJmf - a root parsed from a received text; null or blank text throws
    // code 1, the root's own errors pass on.
    Jmf *newJmf(const char *text);
    // deleteJmf - destroys the root with its messages; null does nothing.
    void deleteJmf(Jmf *jmf);

    // ---- Attributes ----
    // newJmfAttribute - a new attribute from the JmfAttribute constructor of
    // the value's type, with its checks (code 1) and its copying or
    // adopting; the caller owns it until it hands it to an object's set.
    JmfAttribute *newJmfAttribute(const JtAttrName &name, const char *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, int *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, double *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, sheaf_int_object_s *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, JmfObject *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, const EAttribute *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, bool *value);
    JmfAttribute *newJmfAttribute(const JtAttrName &name, JtTimePeriod *value);

    // ---- Enumeration registry and API version ----
    // addAttribute - files constant under value + "." + its enumeration
    // name; the first constant of a key stays.
    static void addAttribute(const EAttribute *constant, std::string value);
    // getEnum - the constant filed under value + "." + enumName whose
    // enumeration name is enumName; null for any miss.
    static const EAttribute *getEnum(std::string value, std::string enumName);
    // The registry, made by the first registration; null before.
    static std::map<std::string, const EAttribute *> *_attributeToValuesMap;
    static const char *const apiVersion;

    // ---- The shared parsed attribute table ----
    // Guards refCount and xmlFile.
    static std::mutex mutex_refCount;
    // Live holders of the table (factories).
    static int refCount;
    // The parsed table while refCount is above 0, else null.
    static XMLFile *xmlFile;

  private:
    void construct(const char *senderId, const EVersion *version);
    static void acquireTable();
    static void releaseTable();

    char *senderId = nullptr;
    const EVersion *version = nullptr;
};

#endif // FERRIX_JMF_FACTORY_H
