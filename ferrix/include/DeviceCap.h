// DeviceCap - the capability set of one device: capabilities by name, read
// from a DevCaps document (validated) or filled through set. Each set parses
// its own copies of the capability table and the media-catalog table.
#ifndef FERRIX_DEVICE_CAP_H
#define FERRIX_DEVICE_CAP_H

#include "ferrix_export.h"

#include "CapAttribute.h"
#include "CapDoubleType.h"
#include "CapIntegerType.h"
#include "CapStringType.h"
#include "CapTimePeriodType.h"
#include "XMLFile.h"
#include "XMLUtil.h"

#include <sheaf.h>

#include <functional>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

class CapJtObjType;
class DevCapReader;
class DevCapWriter;
struct WriteArgument;

class FERRIX_API DeviceCap {
  public:
    using CapabilityMap = std::map<std::string, CapAttribute *>;
    using DOMElement = XMLUtil::DOMElement;

    // Both throw JtRuntimeException code 1 for empty text, text that is not
    // XML, or a root other than DeviceCap.
    explicit DeviceCap(std::string text);
    explicit DeviceCap(std::stringstream &stream);
    // An empty set for writing.
    DeviceCap();
    ~DeviceCap();
    DeviceCap(const DeviceCap &) = delete;
    DeviceCap &operator=(const DeviceCap &) = delete;

    void init();
    CapAttribute *get(std::string name);
    // Stores cap (the set then owns it) when its kind fits the table row.
    bool set(std::string name, CapAttribute *cap);
    bool remove(std::string name);
    bool hasNext();
    // Null at the end.
    CapAttribute *next();
    void resetIterator();
    void insertToMap(std::string name, CapAttribute *cap, CapabilityMap &map);
    const char *getDevCapAPIVersion();
    DOMElement *getMappingElement();

    CapabilityMap populateCapabilityMap(DOMElement *element);
    CapabilityMap populateCapabilityMapCatalog(DOMElement *element);
    sheaf_int_object_s *readCatalogElement(DOMElement *entry);

    // Writing. The DevCaps document of the whole set, not pretty-printed.
    std::string getDeviceCapabilityString();
    // The DevCaps document of the whole set; "" when none could be built.
    std::string toString(bool prettyPrint);
    // The DeviceCap root of a new document holding the set; the caller
    // releases its owner document.
    DOMElement *createDevCapDOM();
    // Writes the map's capabilities below target, in name order; relative
    // unless target is a DeviceCap root. False for a null target (nothing
    // written) or when the map holds a null capability (skipped, the rest
    // written).
    bool writeCapabilities(DOMElement *target, CapabilityMap &map);
    CapAttribute *getAttribute(CapabilityMap &map, std::string name);
    // New free-standing DevCaps entries in document for the media of the
    // kind's list ("Catalog", "Loaded", "Standard"; others: the catalog).
    std::vector<DOMElement *> createCatalogElements(CapJtObjType *capability, std::string name,
                                                    std::string kind,
                                                    XMLUtil::DOMDocument *document);

    // Validation; each returns its argument unless noted.
    bool nonValidable(std::string name);
    CapAttribute *validate(CapAttribute *cap);
    CapAttribute *validateChildrenCaps(CapAttribute *cap);
    CapAttribute *valid(CapAttribute *cap);
    CapAttribute *validateGeneric(CapAttribute *cap);
    CapStringType *validateCapStringDefault(CapStringType *cap);
    CapDoubleType *validateCapDoubleDefault(CapDoubleType *cap);
    CapIntegerType *validateCapIntegerDefault(CapIntegerType *cap);
    CapTimePeriodType *validateCapTimePeriodDefault(CapTimePeriodType *cap);
    CapIntegerType *capAsNonExtensibleEnum(std::string name, CapIntegerType *cap);
    // A new capability (the caller's).
    CapIntegerType *validateBooleanState(CapIntegerType *cap, std::string name);
    // Without children: a new, re-coded copy; with children: cap, its
    // string descendants replaced by re-coded copies.
    CapAttribute *validateDecode(CapStringType *cap);
    CapStringType *validDecode(CapStringType *cap);
    CapAttribute *validateChildrenCapsDecode(CapAttribute *cap);
    CapAttribute *validateEncode(CapStringType *cap);
    CapStringType *validEncode(CapStringType *cap);
    CapAttribute *validateChildrenCapsEncode(CapAttribute *cap);

    // Sees every special-reader call of the walks (routine, row name,
    // XPath, relative flag) before it is made; empty: none. For tests.
    using ReaderSeam =
        std::function<void(const std::string &, const std::string &, const std::string &, bool)>;
    static void setReaderSeam(ReaderSeam seam);
    // Sees every writer call of the write dispatch (operation, arguments as
    // texts) before it is made; empty: none. For tests.
    using WriterSeam = std::function<void(const std::string &, const std::vector<std::string> &)>;
    static void setWriterSeam(WriterSeam seam);
    // Sets made from now on parse these table texts; null restores the
    // built-in ones. For tests.
    static void setTableTexts(const char *table, const char *catalog);

  private:
    using Rows = std::map<std::string, std::list<std::string>>;

    void readDocument(const std::string &text);
    void validateAll();
    void release();
    CapabilityMap walk(DOMElement *element, const Rows &rows, bool catalog);
    void readObjectRow(DOMElement *element, const std::string &name, const std::string &xpath,
                       CapabilityMap &map);
    static void loadRows(DOMElement *root, Rows &rows,
                         std::map<std::string, DOMElement *> &elements);
    struct WriteCall;
    void writeOne(WriteCall &call, std::vector<bool> &written);
    void writeObjectRow(WriteCall &call);
    void writeSpecial(WriteCall &call, std::vector<bool> &written);
    void runWriteLine(WriteCall &call, std::size_t index);
    void callWriter(const std::string &operation, std::vector<WriteArgument> &arguments,
                    const std::string &name);

    CapabilityMap capabilities;
    Rows tableRows;
    Rows catalogRows;
    std::string apiVersion;
    CapabilityMap::iterator cursor;
    DOMElement *mappingElement = nullptr;
    DOMElement *catalogMappingElement = nullptr;
    std::map<std::string, DOMElement *> tableElements;
    std::map<std::string, DOMElement *> catalogElements;
    DevCapReader *reader = nullptr;
    DevCapWriter *writer = nullptr;
    XMLFile *tableFile = nullptr;
    XMLFile *catalogFile = nullptr;
};

#endif // FERRIX_DEVICE_CAP_H
