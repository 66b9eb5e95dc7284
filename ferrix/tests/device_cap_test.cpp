/*
 * Tests DeviceCap from three sides: reading a device capability text, storing capabilities by
 * hand, and validating or recoding single ones. A read walks a table of rows that name a
 * capability, a type and an XPath; state rows are read directly, while special rows go to routines
 * whose calls Recorder can observe. The reader hook, the table texts and the control character
 * switch are shared by all sets, so the tests that change them put them back. Much of the outcome
 * shows only in the log, which the LogCapture fixtures collect and the tests count.
 */
#include "CapJtObjType.h"
#include "CapStringType.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapDispatch.h"
#include "DeviceCap.h"
#include "DeviceCapFactory.h"
#include "DevCapTable.h"
#include "JDFUtil.h"
#include "XMLFile.h"
#include "XMLUtil.h"
#include "exception_code.h"
#include "log_capture.h"
#include "table_rows.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Gives the set to the caller, or null when the factory refuses the text; tests that expect a set
// check for null before they use it.
std::unique_ptr<DeviceCap> read(const std::string &text) {
    DeviceCapFactory factory;
    return std::unique_ptr<DeviceCap>(factory.newDeviceCap(text));
}

// Records the special-reader calls of the walks while it lives.
struct Recorder {
    // Each tuple holds the routine, the capability name, the XPath and whether the path is
    // relative, in the order of the calls.
    std::vector<std::tuple<std::string, std::string, std::string, bool>> calls;
    // The hook keeps the address of this object, so a Recorder must stay where it was made and
    // must be destroyed before anything else reads a set. It has to exist before the read it
    // observes, and two at once would replace each other's hook.
    Recorder() {
        DeviceCap::setReaderSeam([this](const std::string &routine, const std::string &name,
                                        const std::string &xpath, bool rel) {
            calls.emplace_back(routine, name, xpath, rel);
        });
    }
    ~Recorder() { DeviceCap::setReaderSeam(nullptr); }
    size_t callsOf(const std::string &routine) const {
        size_t n = 0;
        // The comparison yields a bool, which adds 1 for a match and 0 otherwise.
        for (const auto &call : calls) n += std::get<0>(call) == routine;
        return n;
    }
};

TEST(DeviceCapTest, ConstructorsRefuseWhatIsNoDeviceCap) {
    // Ten levels of ten references: 10^10 characters if expanded.
    std::string bomb = "<!DOCTYPE DeviceCap [<!ENTITY e0 'aaaaaaaaaa'>";
    // Each level multiplies the length by ten: e0 has 10 characters, e1 has 100, and e9 would have
    // 10^10. The text itself stays short, so the refusal must come from the entities and not from
    // the input size.
    for (int level = 1; level < 10; ++level) {
        bomb += "<!ENTITY e" + std::to_string(level) + " '";
        for (int i = 0; i < 10; ++i) bomb += "&e" + std::to_string(level - 1) + ";";
        bomb += "'>";
    }
    bomb += "]><DeviceCap><Comment Name='velacrest:ApiVersion'>&e9;</Comment></DeviceCap>";
    // A well-formed document is still refused if its root is not DeviceCap, and an external entity
    // is refused even though the root is right. An unrelated Comment does no harm.
    const struct {
        std::string text;
        bool accepted;
    } cases[] = {
        {"", false},
        {"not xml", false},
        {"<DeviceCap>", false},
        {"<DevCaps/>", false},
        {"<JMF/>", false},
        {"<DeviceCap/>", true},
        {"<DeviceCap><Comment Name='other'>x</Comment></DeviceCap>", true},
        {"<!DOCTYPE DeviceCap [<!ENTITY x SYSTEM 'file:///etc/passwd'>]><DeviceCap>&x;</DeviceCap>", false},
        {bomb, false},
    };
    // The three ways in must agree: the factory with a string and the factory with a stream return
    // null on refusal, while the constructor, which cannot return null, is expected to give code
    // 1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(read(c.text) != nullptr, c.accepted);
        std::stringstream stream(c.text);
        DeviceCapFactory factory;
        std::unique_ptr<DeviceCap> fromStream(factory.newDeviceCap(stream));
        EXPECT_EQ(fromStream != nullptr, c.accepted);
        EXPECT_EQ(codeOf([&] { DeviceCap cap(c.text); }), c.accepted ? 0 : 1);
    }
}

TEST(DeviceCapTest, ApiVersion) {
    EXPECT_EQ(read("<DeviceCap/>")->getDevCapAPIVersion(), nullptr);
    EXPECT_EQ(read("<DeviceCap><Comment Name='other'>x</Comment></DeviceCap>")->getDevCapAPIVersion(), nullptr);
    // The set returned by read is a temporary that lives until the end of the whole statement, so
    // it still exists while the version text is compared.
    EXPECT_STREQ(read("<DeviceCap><Comment Name='velacrest:ApiVersion'>1.2 Drop 7</Comment></DeviceCap>")
                     ->getDevCapAPIVersion(),
                 "1.2 Drop 7");
    // A set made without a text reports a version of its own, unlike a document without the
    // version comment, which gives null above. It starts with no capabilities, yet already has a
    // mapping element.
    DeviceCapFactory factory;
    std::unique_ptr<DeviceCap> empty(factory.newDeviceCap());
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty->getDevCapAPIVersion(), "1.4.10 Drop 302");
    EXPECT_FALSE(empty->hasNext());
    EXPECT_EQ(empty->next(), nullptr);
    EXPECT_NE(empty->getMappingElement(), nullptr);
}

class DeviceCapSetTest : public LogCapture {};

// Runs pairs of a name and a capability class through set. The name selects the row and the row
// decides which classes fit: media-color takes strings and integers but no doubles, while
// job-copies takes strings and doubles.
TEST_F(DeviceCapSetTest, SetChecksTheKindAgainstTheRow) {
    const struct {
        const char *name;
        std::function<CapAttribute *(const char *)> make;
        bool stored;
    } cases[] = {
        {"job-copies", [](const char *n) { return new CapStringType(n); }, true},
        {"job-copies", [](const char *n) { return new CapDoubleType(n); }, true},
        {"media-weight", [](const char *n) { return new CapStringType(n); }, false},
        {"media-weight", [](const char *n) { return new CapDoubleType(n); }, true},
        {"media-color", [](const char *n) { return new CapStringType(n); }, true},
        {"media-color", [](const char *n) { return new CapIntegerType(n); }, true},
        {"media-color", [](const char *n) { return new CapDoubleType(n); }, false},
        {"media-preprinted", [](const char *n) { return new CapIntegerType(n); }, true},
        {"media-preprinted", [](const char *n) { return new CapStringType(n); }, false},
        {"media-product-id", [](const char *n) { return new CapIntegerType(n); }, false},
        {"job-media", [](const char *n) { return new CapStringType(n); }, false},
        {"job-media", [](const char *n) { return new CapJtObjType(n); }, true},
        {"no-such-capability", [](const char *n) { return new CapStringType(n); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DeviceCap set;
        CapAttribute *cap = c.make(c.name);
        const bool stored = set.set(c.name, cap);
        EXPECT_EQ(stored, c.stored);
        EXPECT_EQ(set.get(c.name), c.stored ? cap : nullptr);
        // A refused capability still belongs to the caller and is deleted here; a stored one
        // belongs to the set, and deleting it as well would free it twice.
        if (!stored) delete cap;
    }
    // Six cases are refused but only the unknown name logs this error; the five refusals for a
    // wrong kind do not, so callers have to look at the return value.
    EXPECT_EQ(occurrences(log(), "Error: Attribute "), 1u);
    EXPECT_NE(log().find("Error: Attribute no-such-capability not supported by devcapapi"), std::string::npos);
    DeviceCap set;
    // A null capability is refused even under a name the table knows.
    EXPECT_FALSE(set.set("job-copies", nullptr));
}

// Storing media-hole-count alone also creates job-media, the object it belongs to, with no
// children. A second store replaces the capability but keeps the same parent object, as the
// pointer comparison at the end proves.
TEST_F(DeviceCapSetTest, MissingParentIsInsertedAndLastStoreWins) {
    DeviceCap set;
    ASSERT_TRUE(set.set("media-hole-count", new CapIntegerType("media-hole-count")));
    ASSERT_NE(set.get("job-media"), nullptr);
    EXPECT_EQ(set.get("job-media")->getType(), EAttrType::JTOBJ_TYPE);
    EXPECT_EQ(set.get("job-media")->getChildCapabilitiesCount(), 0);
    CapAttribute *parent = set.get("job-media");
    // The new pointer is kept for the comparison below. The first capability is not used again,
    // since the set owned it and has now replaced it.
    auto *second = new CapIntegerType("media-hole-count");
    ASSERT_TRUE(set.set("media-hole-count", second));
    EXPECT_EQ(set.get("media-hole-count"), second);
    EXPECT_EQ(set.get("job-media"), parent);
}

TEST(DeviceCapTest, IterationRemoveAndGet) {
    DeviceCap set;
    for (const char *name : {"media-id", "job-copies", "binding-type"}) {
        ASSERT_TRUE(set.set(name, new CapStringType(name)));
    }
    std::vector<std::string> seen;
    // One step is taken before the reset, so the full list below can only appear if resetIterator
    // really goes back to the start.
    set.next();
    set.resetIterator();
    while (set.hasNext()) seen.push_back(set.next()->getName());
    // The order is by name and not by insertion, which began with media-id.
    EXPECT_EQ(seen, (std::vector<std::string>{"binding-type", "job-copies", "media-id"}));
    EXPECT_EQ(set.next(), nullptr);
    EXPECT_TRUE(set.remove("job-copies"));
    EXPECT_FALSE(set.remove("job-copies"));
    // The walk had run to its end, so a new element here shows that the iteration has started
    // again after the removal, at the first remaining name.
    ASSERT_TRUE(set.hasNext());
    EXPECT_EQ(set.next()->getName(), "binding-type");
    EXPECT_EQ(set.get(""), nullptr);
    EXPECT_EQ(set.get("job-copies"), nullptr);
}

class DeviceCapWalkTest : public LogCapture {};

// Reads an empty document with the built-in table and pins down which routines run, how often, and
// for which name first. The counts follow from the table, so adding or removing a row with a
// special routine changes them.
TEST_F(DeviceCapWalkTest, BuiltInTableYield) {
    Recorder recorder;
    auto set = read("<DeviceCap/>");
    ASSERT_NE(set, nullptr);
    // Of the family readers built, the hole-list and strip-mark readers
    // store a capability for an empty document.
    const std::vector<std::string> storedWhenEmpty = {"hole-list-hole-lines", "hole-list-holes",
                                                      "job-register-marks", "job-trim-bleed-marks"};
    std::vector<std::string> stored;
    while (set->hasNext()) stored.push_back(set->next()->getName());
    EXPECT_EQ(stored, storedWhenEmpty);
    EXPECT_EQ(recorder.calls.size(), 111u);
    EXPECT_EQ(recorder.callsOf("readJobRenderingIntent"), 1u);
    EXPECT_EQ(recorder.callsOf("readJobAndMediaColorProfileInputElements"), 2u);
    EXPECT_EQ(recorder.callsOf("readJobAndMediaColorProfileOutputElements"), 2u);
    EXPECT_EQ(recorder.callsOf("readMediaPrintRegistrationXYPairElements"), 5u);
    EXPECT_EQ(recorder.callsOf("readMediaCommentElements"), 5u);
    EXPECT_EQ(recorder.callsOf("readBindingCoverSide"), 2u);
    const std::map<std::string, std::string> firstNames = {
        {"readBindingReferenceEdgeElements", "binding-cover-image-shift-x"},
        {"readJobAndMediaColorProfileInputElements", "job-color-profile-input-cmyk"},
        {"readJobAndMediaColorProfileOutputElements", "job-color-profile-output-back"},
        {"readjobPreserveKBlackMode", "job-preserve-k-black-image-mode"},
        {"readColorPlanes", "color-plane-curve-end-y"},
        {"readBannerSheetType", "banner-sheet-media"},
        {"readSeparatorSheetType", "job-separator-sheets"},
    };
    for (const auto &first : firstNames) {
        // Calls are recorded in order, so the first match is the routine's first call, and the
        // break keeps later calls for other names out of the check.
        for (const auto &call : recorder.calls) {
            if (std::get<0>(call) != first.first) continue;
            EXPECT_EQ(std::get<1>(call), first.second);
            EXPECT_FALSE(std::get<3>(call));
            break;
        }
    }
    const std::string text = log();
    // Every call of a routine its family has not built logs, as does the
    // one name no line knows.
    size_t unbuilt = 0;
    // Counts calls, not routines: a routine that is not built and is called five times adds five,
    // just as it logs five lines.
    for (const auto &call : recorder.calls) unbuilt += !isFamilyReaderBuilt(std::get<0>(call));
    EXPECT_LT(unbuilt, recorder.calls.size());
    // The extra one is job-output-bin-name-legacy, which has no routine and so never shows up in
    // the recorder.
    EXPECT_EQ(occurrences(text, "Error: Do not know how to handle attribute "), unbuilt + 1);
    EXPECT_EQ(occurrences(text, "Error: Do not know how to handle attribute job-output-bin-name-legacy\n"), 1u);
    EXPECT_EQ(occurrences(text, "Error: Do not know how to read attribute "), 0u);
    // The recorder is still in place, so its counts go on from the first read: one call becomes
    // two. The log is fetched again because text was taken before this read.
    read("<DeviceCap/>");
    EXPECT_EQ(recorder.callsOf("readJobRenderingIntent"), 2u);
    EXPECT_EQ(occurrences(log(), "job-output-bin-name-legacy"), 2u);
}

} // namespace

namespace {

// Builds one document with a matching state element for every table row whose type ends in
// "State", reads it in one go and checks the class of each result. A new state row is covered
// automatically, but the expected count of rows has to follow.
TEST_F(DeviceCapWalkTest, EveryStateRowReadsIntoItsKind) {
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    std::map<std::string, std::string> states;
    for (const auto &row : tableRows()) {
        const std::string &type = row.second.first;
        // The length test comes first because size() is unsigned: for a type shorter than five
        // characters, size() - 5 would wrap round to a huge position and compare would throw.
        if (type.size() < 5 || type.compare(type.size() - 5, 5, "State") != 0) continue;
        const std::string &xpath = row.second.second;
        const size_t at = xpath.rfind('@');
        ASSERT_NE(at, std::string::npos) << row.first;
        // Cuts off the attribute and the slash before it: for "Media/@Weight" the @ is at 6, so
        // substr(0, 5) leaves "Media". With the @ at 0 the path is empty and the state goes
        // directly below the root.
        const std::string path = JDFUtil::JDFPathToDevCapPath(xpath.substr(0, at == 0 ? 0 : at - 1), false);
        XMLUtil::DOMElement *holder = path.empty() ? root : XMLUtil::createElementByPathName(root, path);
        ASSERT_NE(holder, nullptr) << row.first;
        const std::string value = type == "NumberState" || type == "IntegerState" ? "1" : "on";
        // The path's conditions describe the element to create. The row "Media/@Weight" of type
        // NumberState gives "NumberState[@Name=Weight and @AllowedValueList=1]". A DateTimeState
        // gets an empty list, since neither "1" nor "on" is a time.
        XMLUtil::createElementByPathName(holder, type + "[@Name=" + xpath.substr(at + 1) + " and @AllowedValueList=" +
                                                     (type == "DateTimeState" ? "" : value) + "]",
                                         false);
        states[row.first] = type;
    }
    EXPECT_EQ(states.size(), 117u);
    const std::string text = XMLUtil::toString(root, true, false);
    // Releasing the document frees its whole tree, root included, so this has to follow toString;
    // from here on only the text is used.
    root->getOwnerDocument()->release();
    auto set = read(text);
    ASSERT_NE(set, nullptr);
    for (const auto &state : states) {
        SCOPED_TRACE(state.first + " " + state.second);
        CapAttribute *cap = set->get(state.first);
        ASSERT_NE(cap, nullptr);
        // Kinds are compared by address, so each kind must be one shared EAttrType object.
        const EAttrType *kind = cap->getType();
        if (state.second == "NumberState") {
            EXPECT_EQ(kind, EAttrType::DOUBLE_TYPE);
        } else if (state.second == "IntegerState") {
            EXPECT_EQ(kind, EAttrType::INTEGER_TYPE);
        } else if (state.second == "DateTimeState") {
            EXPECT_EQ(kind, EAttrType::TIMEPERIOD_TYPE);
        } else {
            // For the remaining state types the row decides between string and integer, and the
            // test accepts either.
            EXPECT_TRUE(kind == EAttrType::STRING_TYPE || kind == EAttrType::INTEGER_TYPE);
        }
    }
    EXPECT_EQ(occurrences(log(), "Error reading capability XML"), 0u) << log();
}

} // namespace

namespace {

// Puts a catalog entry next to an empty DevCap below the Media DevCaps. The root declares the
// velacrest prefix, which the entries need for their MediaUsage attribute.
std::string mediaDocument(const std::string &entry) {
    return "<DeviceCap xmlns:velacrest='urn:velacrest'><DevCaps Name='Media'><DevCap/>" + entry +
           "</DevCaps></DeviceCap>";
}

const char TRAY[] = "<DevCap Name='Location'><StringState Name='LocationName'>"
                    "<Value AllowedValue='Tray 1'/></StringState></DevCap>";
const char GENERAL_ID[] = "<DevCap Name='GeneralID'><StringState Name='IDValue'>"
                          "<Value AllowedValue='plain-a4'/></StringState></DevCap>";

// Decides from DevNS and MediaUsage whether a catalog entry is read and whether it counts as
// loaded. The entry must carry the DevNS VelaCrest; no usage, Loaded and Standard are read, Custom
// is not, and only Loaded reaches the loaded list.
TEST_F(DeviceCapWalkTest, CatalogEntriesByUsage) {
    const struct {
        const char *label;
        std::string entry;
        bool read;
        size_t loaded;
    } cases[] = {
        {"no usage", std::string("<DevCap DevNS='VelaCrest'>") + TRAY + "</DevCap>", true, 0},
        {"Loaded", std::string("<DevCap DevNS='VelaCrest' velacrest:MediaUsage='Loaded'>") + TRAY + "</DevCap>",
         true, 1},
        {"Standard", std::string("<DevCap DevNS='VelaCrest' velacrest:MediaUsage='Standard'>") + TRAY + "</DevCap>",
         true, 0},
        {"Custom", std::string("<DevCap DevNS='VelaCrest' velacrest:MediaUsage='Custom'>") + TRAY + "</DevCap>",
         false, 0},
        {"foreign DevNS", std::string("<DevCap DevNS='Other' velacrest:MediaUsage='Loaded'>") + TRAY + "</DevCap>",
         false, 0},
        {"only GeneralID", std::string("<DevCap DevNS='VelaCrest'>") + GENERAL_ID + "</DevCap>", true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new Recorder for each case starts with no calls, so the count of relative calls
        // belongs to this document alone.
        Recorder recorder;
        auto set = read(mediaDocument(c.entry));
        ASSERT_NE(set, nullptr);
        // job-media is there even when the entry is skipped; what the entry changes is the
        // relative calls and the loaded list.
        auto *media = dynamic_cast<CapJtObjType *>(set->get("job-media"));
        ASSERT_NE(media, nullptr);
        size_t relative = 0;
        for (const auto &call : recorder.calls) relative += std::get<3>(call);
        // One catalog walk: twenty calls, none of them the absolute-only lines.
        EXPECT_EQ(relative, c.read ? 20u : 0u);
        EXPECT_EQ(media->getLoadedList().size(), c.loaded);
        for (const auto &call : recorder.calls) {
            // In a catalog walk the path handed over is still the full one from the table,
            // starting with Media; only the flag tells the routine to read it relative to the
            // entry.
            if (!std::get<3>(call) || std::get<0>(call) != "readMediaIDElements") continue;
            EXPECT_EQ(std::get<1>(call), "media-id");
            EXPECT_EQ(std::get<2>(call), "Media/GeneralID/@IDValue");
        }
    }
    EXPECT_EQ(occurrences(log(), "Cannot create valid JtAttribute"), 0u) << log();
}

TEST_F(DeviceCapWalkTest, CatalogElementCopiesMediaValuesOnly) {
    DeviceCap set;
    EXPECT_EQ(set.readCatalogElement(nullptr), nullptr);
    XMLFile entry(std::string("<DevCap DevNS='VelaCrest'>") + TRAY + "</DevCap>");
    sheaf_int_object_s *media = set.readCatalogElement(entry.getRoot());
    ASSERT_NE(media, nullptr);
    // readCatalogElement hands over a structure that the caller must free with destroy.
    destroy(media);
    DeviceCap::CapabilityMap map = set.populateCapabilityMapCatalog(entry.getRoot());
    // The hole lists are stored even when the entry lists no holes.
    ASSERT_EQ(map.size(), 3u);
    // operator[] on a map inserts a null for a missing name, so the size is checked before the
    // first lookup.
    EXPECT_NE(map["media-input-tray-name"], nullptr);
    for (const char *list : {"hole-list-hole-lines", "hole-list-holes"}) {
        ASSERT_NE(map[list], nullptr) << list;
        EXPECT_EQ(map[list]->getChildCapabilitiesCount(), 0) << list;
    }
    // The map owns nothing: its capabilities were never stored in the set, so they are deleted
    // here, and the set is still empty at the end.
    for (auto &item : map) delete item.second;
    EXPECT_TRUE(set.populateCapabilityMap(nullptr).empty());
    EXPECT_FALSE(set.hasNext());
}

} // namespace

namespace {

// Sets made while it lives read the given table.
struct TestTable {
    // The table is shared by all sets, so the object must exist before the read that should use
    // it. The destructor passes null to go back to the built-in table, even when an assertion ends
    // the test early.
    explicit TestTable(const char *table) { DeviceCap::setTableTexts(table, nullptr); }
    ~TestTable() { DeviceCap::setTableTexts(nullptr, nullptr); }
};

// Gives each kind of faulty row its own name, so that each log line can be traced to one row. None
// of them stops the walk: the set is returned, and the good e-weight row is readable.
TEST_F(DeviceCapWalkTest, RowsOfEveryShapeAndABadStateKeepTheSet) {
    TestTable table("<DEVCAPAPI>"
                    "<a-unknown Type='Unknown' XPath='Media/@Weight'/>"
                    "<b-no-type XPath='Media/@Weight'/>"
                    "<c-retain-odd Type='Special'/>"
                    "<d-object Type='Object'/>"
                    "<e-weight Type='NumberState' XPath='Media/@Weight'/>"
                    "<job-print-after-time Type='DateTimeState' XPath='NodeInfo/@FirstStart'/>"
                    "<f-span Type='DurationState' XPath='NodeInfo/@Span'/>"
                    "<media-foo Type='Special'/>"
                    "<media-id Type='Special' XPath='Media/GeneralID/@IDValue'/>"
                    "<e-weight Type='StringState' XPath='Media/@Other'/>"
                    "</DEVCAPAPI>");
    // Of the three Special rows only media-id has a routine. c-retain-odd and media-foo end in two
    // different log lines and never reach the recorder.
    Recorder recorder;
    auto set = read("<DeviceCap>"
                    "<DevCaps Name='Media'><DevCap><NumberState Name='Weight' AllowedValueList='80 ~ 120'/>"
                    "</DevCap></DevCaps>"
                    "<DevCaps Name='NodeInfo'><DevCap><DateTimeState Name='FirstStart' AllowedValueDurationList='not a time period at all'/>"
                    "<DurationState Name='Span' AllowedValueList='PT1H ~ PT2H' DefaultValue='later'/>"
                    "</DevCap></DevCaps></DeviceCap>");
    ASSERT_NE(set, nullptr);
    ASSERT_NE(set->get("e-weight"), nullptr);
    // e-weight has two rows. The document has a Weight but no Other, so the second row, of type
    // StringState, finds nothing and the double from the first row stays.
    EXPECT_EQ(set->get("e-weight")->getType(), EAttrType::DOUBLE_TYPE);
    EXPECT_EQ(set->get("a-unknown"), nullptr);
    const std::string text = log();
    for (const char *line : {"Error: missing @Type attribute for b-no-type\n",
                             "Error: Do not know how to read attribute c-retain-odd\n",
                             "Error: missing @XPath attribute for d-object\n",
                             "Error: Do not know how to handle attribute media-foo\n",
                             "Error: Error reading capability XML for job-print-after-time\n",
                             "Error: Error reading capability XML for f-span\n"}) {
        EXPECT_EQ(occurrences(text, line), 1u) << line << text;
    }
    // A row of type Unknown is passed over without a log line, although its XPath would match the
    // document.
    EXPECT_EQ(occurrences(text, "a-unknown"), 0u);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(std::get<0>(recorder.calls[0]), "readMediaIDElements");
}

} // namespace

namespace {

// Turns a default into text so that one table can hold the expected results for all classes. "-"
// means no default, while the quotes make an empty string default visible as ''. Doubles show six
// decimals, a time period only says "set", and "?" stands for a class not handled here.
std::string defaultOf(CapAttribute *cap) {
    if (auto *text = dynamic_cast<CapStringType *>(cap)) return text->hasDefault() ? "'" + text->getDefault() + "'" : "-";
    if (auto *integer = dynamic_cast<CapIntegerType *>(cap)) {
        return integer->hasDefault() ? std::to_string(integer->getDefault()) : "-";
    }
    if (auto *real = dynamic_cast<CapDoubleType *>(cap)) return real->hasDefault() ? std::to_string(real->getDefault()) : "-";
    if (auto *period = dynamic_cast<CapTimePeriodType *>(cap)) return period->hasDefault() ? "set" : "-";
    return "?";
}

// Makes a string capability that the caller owns. The default is set in any case, so passing ""
// gives an empty default and not a missing one.
CapStringType *strings(const char *name, std::vector<std::string> values, const char *def) {
    auto *cap = new CapStringType(name);
    for (const auto &value : values) cap->addValue(value);
    cap->setDefault(def);
    return cap;
}

CapIntegerType *integers(const char *name, std::vector<long> values, long def) {
    auto *cap = new CapIntegerType(name);
    for (long value : values) cap->addValue(value);
    cap->setDefault(def);
    return cap;
}

// Shows what happens to a default outside the allowed values. Numbers and time periods lose it: 12
// is outside 0 to 10. For strings it depends on the name: job-sides gets an empty default,
// media-product-id has none. Without any values, the default is kept.
TEST(DeviceCapValidationTest, DefaultsByClassAndList) {
    const struct {
        std::function<CapAttribute *()> make;
        std::string expected;
    } cases[] = {
        {[] { auto *c = new CapDoubleType("media-weight"); c->addRange(0, 10); c->setDefault(12); return c; }, "-"},
        {[] { auto *c = new CapDoubleType("media-weight"); c->setDefault(12); return c; }, "12.000000"},
        {[] { return strings("job-sides", {"OneSided", "TwoSidedLongEdge"}, "Duplex"); }, "''"},
        {[] { return strings("media-product-id", {"OneSided", "TwoSidedLongEdge"}, "Duplex"); }, "-"},
        {[] { return strings("media-product-id", {" Plain"}, "Plain "); }, "'Plain '"},
        {[] { return strings("job-sides", {" Plain"}, "Plain "); }, "''"},
        {[] { return strings("job-sides", {}, "Duplex"); }, "'Duplex'"},
        {[] { return integers("binding-type", {1, 3}, 5); }, "-"},
        {[] { return integers("binding-type", {1, 3}, 3); }, "3"},
        {[] { return integers("media-set-count", {1, 3}, 5); }, "-"},
        {[] { return new CapTimePeriodType("job-print-after-time", "P0Y0M0DT01H00M ~ P0Y0M0DT02H00M", "P0Y0M0DT05H00M"); }, "-"},
        {[] { return new CapTimePeriodType("job-print-after-time", "P0Y0M0DT01H00M ~ P0Y0M0DT02H00M", "P0Y0M0DT01H30M"); }, "set"},
    };
    DeviceCap set;
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> cap(c.make());
        SCOPED_TRACE(cap->getName());
        // validate works on the capability itself and returns the same pointer, so the unique_ptr
        // stays the only owner.
        EXPECT_EQ(set.validate(cap.get()), cap.get());
        EXPECT_EQ(defaultOf(cap.get()), c.expected);
        set.validate(cap.get());
        EXPECT_EQ(defaultOf(cap.get()), c.expected) << "a second run changes nothing";
    }
    // The codec's own check leaves time periods alone.
    std::unique_ptr<CapTimePeriodType> period(new CapTimePeriodType("job-print-after-time", "P0Y0M0DT01H00M ~ P0Y0M0DT02H00M", "P0Y0M0DT05H00M"));
    // The same period goes through both checks in turn: the reader's check keeps a default of five
    // hours although the range ends at two, and the set's own check then removes it.
    DevCapReader().validateGeneric(period.get());
    EXPECT_TRUE(period->hasDefault());
    EXPECT_FALSE(set.validateCapTimePeriodDefault(period.get())->hasDefault());
}

// Covers the names excluded from validation, the step down into child capabilities, and the
// reduction of an integer list to boolean values.
TEST(DeviceCapValidationTest, ExemptNamesAndChildren) {
    DeviceCap set;
    for (const char *name : {"stitching-type", "job-color-control-bar-type", "trapping-type", "binding-cover-side"}) {
        EXPECT_TRUE(set.nonValidable(name)) << name;
    }
    EXPECT_FALSE(set.nonValidable("job-sides"));
    auto *marks = new CapJtObjType("job-marks");
    // Children are judged by their own class: the integer 5 is not in {1} and is removed, while
    // the string "Mono" is not in {"Serif"} and becomes an empty default.
    marks->addChildCapability(integers("mark-anchor", {1}, 5));
    marks->addChildCapability(strings("mark-text-font", {"Serif"}, "Mono"));
    std::unique_ptr<CapAttribute> owner(marks);
    EXPECT_EQ(set.validate(marks), marks);
    ASSERT_EQ(marks->getChildCapabilitiesCount(), 2);
    EXPECT_EQ(defaultOf(marks->getChildCapability(0)), "-");
    EXPECT_EQ(defaultOf(marks->getChildCapability(1)), "''");
    std::unique_ptr<CapIntegerType> booleans(integers("b", {0, 1, 2}, 1));
    // The result is a separate object with its own owner, as both are held by a unique_ptr. Of 0,
    // 1 and 2 only two entries are left, and the default 1 is still allowed.
    std::unique_ptr<CapIntegerType> kept(set.validateBooleanState(booleans.get(), "media-preprinted"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getRangeList().size(), 2u);
    EXPECT_EQ(defaultOf(kept.get()), "1");
}

// Decoding and encoding return new capabilities, so state, required flag, regular expression and
// localized texts all have to be copied over; a field left out of the copy would be lost without
// notice.
TEST(DeviceCapValidationTest, RecodedCopiesKeepEverythingButTheTexts) {
    DeviceCap set;
    std::unique_ptr<CapStringType> cap(strings("job-comment", {"A&#x01;B", "plain"}, "A&#x01;B"));
    cap->setState(CapStringType::NAME_STATE);
    cap->setRequired("true");
    cap->setRegularExpression("[A-Z]+");
    cap->addLoc("de", "Hilfe", "Kommentar");
    cap->getValueList()[0]->addLoc("fr", "Aide", "Un");
    std::unique_ptr<CapAttribute> decoded(set.validateDecode(cap.get()));
    auto *copy = dynamic_cast<CapStringType *>(decoded.get());
    ASSERT_NE(copy, nullptr);
    // Both pointers have an owner, so they must differ; the same object returned here would be
    // deleted twice.
    ASSERT_NE(copy, cap.get());
    ASSERT_EQ(copy->getValueList().size(), 2u);
    // The literal is split because a hex escape takes every hex digit that follows: "\x01B" would
    // be the single character 0x1B instead of 0x01 and a B.
    EXPECT_EQ(copy->getValueList()[0]->getName(), std::string("A\x01" "B"));
    EXPECT_EQ(copy->getValueList()[1]->getName(), "plain");
    EXPECT_EQ(copy->getDefault(), std::string("A\x01" "B"));
    EXPECT_EQ(copy->getState(), CapStringType::NAME_STATE);
    EXPECT_EQ(copy->getRequired(), "true");
    EXPECT_EQ(copy->getRegularExpression(), "[A-Z]+");
    ASSERT_NE(copy->getLoc("de"), nullptr);
    EXPECT_EQ(copy->getLoc("de")->getLocValue(), "Kommentar");
    ASSERT_NE(copy->getValueList()[0]->getLoc("fr"), nullptr);
    std::unique_ptr<CapAttribute> encoded(set.validateEncode(copy));
    // Encoding the decoded copy gives back the text the test started with.
    EXPECT_EQ(dynamic_cast<CapStringType *>(encoded.get())->getValueList()[0]->getName(), "A&#x01;B");

    // With children the capability stays; its string children are replaced.
    auto *parent = strings("job-comments", {}, "");
    parent->addChildCapability(strings("job-comment", {"C&#x02;"}, "C&#x02;"));
    parent->addChildCapability(new CapDoubleType("media-weight"));
    std::unique_ptr<CapAttribute> owner(parent);
    EXPECT_EQ(set.validateDecode(parent), parent);
    // The child is fetched again from the parent, because decoding has put a new object in the
    // place of the one added above.
    auto *child = dynamic_cast<CapStringType *>(parent->getChildCapability(0));
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getDefault(), std::string("C\x02"));
    EXPECT_NE(dynamic_cast<CapDoubleType *>(parent->getChildCapability(1)), nullptr);
}

TEST(DeviceCapValidationTest, ReadingDecodesWhenAsked) {
    const std::string text = "<DeviceCap><DevCaps Name='Media'><DevCap><StringState Name='ProductID'>"
                             "<Value AllowedValue='X&amp;#x03;Y'/></StringState></DevCap></DevCaps></DeviceCap>";
    // The XML parser turns &amp; into &, so the value arrives as the plain text "X&#x03;Y".
    // Written directly, &#x03; would not be allowed in XML 1.0. With decoding off, that text is
    // kept as it is.
    auto plain = read(text);
    ASSERT_NE(plain, nullptr);
    auto *kept = dynamic_cast<CapStringType *>(plain->get("media-product-id"));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->getValueList().at(0)->getName(), "X&#x03;Y");
    setControlCharacterDecoding(1);
    auto decoded = read(text);
    // The switch applies to every later read, so it goes back to 0 right after the one read that
    // needs it and before an assertion can leave the test.
    setControlCharacterDecoding(0);
    ASSERT_NE(decoded, nullptr);
    auto *cap = dynamic_cast<CapStringType *>(decoded->get("media-product-id"));
    ASSERT_NE(cap, nullptr);
    // Here the literal needs no split, since Y is not a hex digit.
    EXPECT_EQ(cap->getValueList().at(0)->getName(), std::string("X\x03Y"));
    EXPECT_EQ(cap->getState(), CapStringType::STRING_STATE);
}

} // namespace
