/*
 * Checks the path between capability objects and the device capability XML: the factory that
 * creates the objects, the reader and writer conversions between codes and keywords, and the State
 * elements written into and read from a DOM tree. Many checks compare the text that render makes
 * of a capability, which shows name, values and default at once. Converted and copied capabilities
 * belong to the test, hence the unique_ptr around them. DOM trees built by hand are released
 * through their owner document, and log settings are shared by all factories, so the tests switch
 * logging off again.
 */
#include "CapInsertSheetType.h"
#include "DevCapReader.h"
#include "DevCapUtil.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "XMLFile.h"
#include "capability_text.h"
#include "exception_code.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <xercesc/dom/DOM.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using capability_text::render;

TEST(DeviceCapFactoryTest, Creators) {
    DeviceCapFactory factory;
    const struct {
        // Creation is wrapped in a function so that each capability is made only when its row runs
        // and is freed straight after.
        std::function<CapAttribute *()> make;
        // A lower bound above the upper one, as in 5 ~ 2, gives null instead of a capability, and
        // so does an empty name. The default is not held against the range at this stage: 1 ~ 9
        // keeps its default of 20.
        const char *expected;
    } cases[] = {
        {[&] { return factory.newCapStringType(); }, "String   state=2 {} default=- required= regexp="},
        {[&] { return factory.newCapDoubleType(); }, "Double   {} default=-"},
        {[&] { return factory.newCapIntegerType(); }, "Integer   {} default=- required="},
        {[&] { return factory.newCapIntegerType("c", 5, 2, 3); }, "null"},
        {[&] { return factory.newCapIntegerType("c", 1, 9, 20); }, "Integer c {1 ~ 9,} default=20 required="},
        {[&] { return factory.newCapDoubleType("d", 0.5, 2, 7); }, "Double d {0.5 ~ 2.0,} default=7.0"},
        {[&] { return factory.newCapDoubleType("d", 3, 1, 7); }, "null"},
        {[&] { return factory.newCapIntegerType(""); }, "null"},
        {[&] { return factory.newCapStringType(""); }, "null"},
        {[&] { return factory.newCapJtObjType(""); }, "null"},
        {[&] { return factory.newCapTimePeriodType(std::string()); }, "null"},
        {[&] { return factory.newCapTimePeriodType(static_cast<LocalizedString *>(nullptr)); }, "null"},
        {[&] { return factory.newCapRGBType(""); }, "null"},
        {[&] { return factory.newCapJtObjType("job-media"); }, "Capability JTOBJ_TYPE job-media"},
        {[&] { return factory.newCapTrimmingType(); }, "Capability TRIM_TYPE JobTrimmingObject"},
        {[&] { return factory.newCapInsertSheetType(); }, "Capability INSERT_SHEET_TYPE  "},
    };
    for (const auto &c : cases) {
        std::unique_ptr<CapAttribute> cap(c.make());
        EXPECT_EQ(render(cap.get()), c.expected);
    }
    // The Required refusal reaches the caller; the capability is freed first (ASan).
    EXPECT_EQ(codeOf([&] { delete factory.newCapIntegerType("job-hold", 0, 2, 1); }), 1);
    sheaf_int_object_s *feature = nullptr;
    ASSERT_EQ(newNamedFeature(&feature, "velacrest:Stamp", "On"), 0);
    // No separate clean-up of the feature is needed, because the capability destroys it.
    std::unique_ptr<CapJtNamedFeatureType> named(factory.newCapJtNamedFeatureType(feature));
    EXPECT_EQ(named->getJtNamedFeature(), feature);
}

TEST(DeviceCapFactoryTest, RefCountAndLogging) {
    // The counter is static, so the test compares with its starting value instead of assuming 0.
    // Leaving the inner block destroys both factories and has to bring the counter back.
    const int before = DeviceCapFactory::refCount;
    {
        DeviceCapFactory a;
        DeviceCapFactory b;
        EXPECT_EQ(DeviceCapFactory::refCount, before + 2);
    }
    EXPECT_EQ(DeviceCapFactory::refCount, before);

    DeviceCapFactory factory;
    // A name of blanks only is treated like null: no log file is opened.
    char blanks[] = "   ";
    factory.setLoggingEnabled(blanks);
    EXPECT_EQ(DevCapUtil::logFile, nullptr);
    factory.setLoggingEnabled(nullptr);
    EXPECT_EQ(DevCapUtil::logFile, nullptr);

    // mkstemp replaces the X characters in place, so the pattern must be a writable array. It
    // afterwards holds the real file name.
    char pattern[] = "/tmp/ferrix_factory_XXXXXX";
    const int fd = mkstemp(pattern);
    ASSERT_GE(fd, 0);
    // Only the name is needed from here on; the logger opens the file by itself.
    close(fd);
    // The extra 1 copies the terminating zero too.
    std::vector<char> buffer(pattern, pattern + std::strlen(pattern) + 1);
    factory.setLoggingEnabled(buffer.data());
    // Logging must not depend on this buffer once setLoggingEnabled has returned. A logger that
    // kept the pointer and used it later would look for a file named with x characters.
    std::fill(buffer.begin(), buffer.end(), 'x'); // the caller reuses its buffer
    // The fill has overwritten the terminator as well, so it is put back to keep the buffer a
    // valid string.
    buffer.back() = '\0';
    DevCapUtil::OUT("Error: still logged");
    // Logging ends before the file is read back. DevCapUtil::logFile is static, so a log left on
    // would also reach into later tests.
    factory.setLoggingEnabled(nullptr);
    std::ifstream in(pattern);
    std::stringstream text;
    text << in.rdbuf();
    // The logger puts its own text before the message, so the line is searched for and not
    // compared as a whole.
    EXPECT_NE(text.str().find(" : Error: still logged\n"), std::string::npos);
    std::remove(pattern);
}

TEST(DevCapCodecTest, NoDuplicationInsert) {
    DevCapReader reader;
    DevCapReader::CapabilityMap map;
    auto *first = new CapIntegerType("a");
    auto *second = new CapIntegerType("a");
    reader.noDuplicationInsert(map, "a", first); // freed by the next store (ASan)
    reader.noDuplicationInsert(map, "a", second);
    EXPECT_EQ(map.at("a"), second);
    // Storing null replaces the value but keeps the key: count stays 1 and at gives null.
    reader.noDuplicationInsert(map, "a", nullptr);
    ASSERT_EQ(map.count("a"), 1u);
    EXPECT_EQ(map.at("a"), nullptr);
    DevCapWriter writer;
    // A key that holds null and a key that does not exist give the same answer, so callers cannot
    // tell them apart.
    EXPECT_EQ(writer.getAttribute(map, "a"), nullptr);
    EXPECT_EQ(writer.getAttribut(map, "b"), nullptr);
}

TEST(DevCapCodecTest, Conversions) {
    DevCapReader reader;
    DevCapWriter writer;
    CapStringType texts("job-collate");
    // Each text becomes one code in the same order, repeats included: Sheet gives 2, None gives 1.
    // "Bogus" has no code and turns into -1 instead of being dropped.
    for (const char *t : {"Sheet", "None", "Bogus", "Sheet"}) texts.addValue(t);
    texts.setDefault("None");
    std::unique_ptr<CapIntegerType> codes(reader.convertStringToInteger("job-collate", &texts, "EnumerationState"));
    EXPECT_EQ(render(codes.get()), "Integer job-collate {2,1,-1,2,} default=1 required=");

    CapStringType flags("plain-flag");
    // For a BooleanState true becomes 1 and false becomes 0, with no need for a known attribute
    // name.
    flags.addValue("true");
    flags.addValue("false");
    std::unique_ptr<CapIntegerType> bools(reader.convertStringToInteger("plain-flag", &flags, "BooleanState"));
    EXPECT_EQ(render(bools.get()), "Integer plain-flag {1,0,} default=- required=");

    CapIntegerType range("job-collate");
    // The range 1 ~ 3 is spread into the keywords of 1, 2 and 3. The value 9 has no keyword and 5
    // ~ -1 contains no number, so neither adds anything. The default 9 has no keyword either and
    // becomes an empty text.
    range.addRange(1, 3);
    range.addRange(9, 9);
    range.addRange(5, -1);
    range.setDefault(9);
    std::unique_ptr<CapStringType> keywords(writer.convertIntegerToString(&range, "EnumerationState"));
    EXPECT_EQ(render(keywords.get()),
              "String job-collate state=2 {None,Sheet,SheetSetAndJob,} default= required= regexp=");
    CapIntegerType huge("job-collate");
    // The range holds more than a million million numbers, so the conversion cannot afford to
    // visit each one. Only three of them have a keyword, hence three values. The shift needs a
    // long of 64 bits.
    huge.addRange(0, 1L << 40);
    std::unique_ptr<CapStringType> bounded(writer.convertIntegerToString(&huge, "EnumerationState"));
    EXPECT_EQ(bounded->getValueList().size(), 3u);
}

TEST(DevCapCodecTest, BooleansAndCopies) {
    DevCapReader reader;
    DevCapWriter writer;
    CapIntegerType source("s");
    source.addValue(0);
    source.addValue(1);
    // 2 is neither false nor true, so it is left out both as a value and as the default. The range
    // 0 ~ 1 leaves no entry in the result, which holds just the single values 0 and 1.
    source.addValue(2);
    source.addRange(0, 1);
    source.setDefault(2);
    // Reader and writer each have this check and must agree. Each call returns a new capability
    // under the new name, which the loop deletes.
    for (CapIntegerType *kept : {reader.validateBooleanState(&source, "b"), writer.validateBooleanState(&source, "b")}) {
        EXPECT_EQ(render(kept), "Integer b {0,1,} default=- required=");
        delete kept;
    }
    source.setDefault(1);
    std::unique_ptr<CapIntegerType> withDefault(reader.validateBooleanState(&source, "b"));
    EXPECT_EQ(withDefault->getDefault(), 1);
    EXPECT_TRUE(withDefault->hasDefault());

    CapDoubleType real("r");
    // Conversion to integers cuts toward zero and does not round: 1.9 becomes 1, -1.5 becomes -1
    // and the default -2.7 becomes -2. 1e300 does not fit and is held at the largest long, where a
    // plain cast would be undefined behaviour.
    real.addRange(1.9, 5.5);
    real.addRange(-1.5, 2);
    real.addValue(1e300);
    real.setDefault(-2.7);
    std::unique_ptr<CapIntegerType> truncatedCopy(reader.copyToCapIntegerType(&real, "i"));
    EXPECT_EQ(render(truncatedCopy.get()),
              "Integer i {1 ~ 5,-1 ~ 2," + std::to_string(std::numeric_limits<long>::max()) + ",} default=-2 required=");
    EXPECT_EQ(reader.copyToCapIntegerType(nullptr, "i"), nullptr);
    std::unique_ptr<CapDoubleType> same(reader.copyToCapDoubleType(&real, "d"));
    EXPECT_EQ(same->getRangeList().size(), 3u);
    EXPECT_EQ(same->getDefault(), -2.7);
    std::unique_ptr<CapDoubleType> fromInt(writer.copyToCapDoubleType(&source, "d"));
    // The default is 1.0 because source was given the default 1 above. Unlike the boolean check,
    // the copy keeps the 2 and the range.
    EXPECT_EQ(render(fromInt.get()), "Double d {0.0,1.0,2.0,0.0 ~ 1.0,} default=1.0");
    // A bare nullptr would not say which overload is meant, so the cast picks the one for
    // integers.
    EXPECT_EQ(writer.copyToCapDoubleType(static_cast<CapIntegerType *>(nullptr), "d"), nullptr);
}

TEST(DevCapCodecTest, DefaultChecks) {
    DevCapReader reader;
    DevCapWriter writer;
    // An enumeration-named string capability: an unlisted default becomes "".
    CapStringType collate("job-collate");
    collate.addValue("A");
    collate.addValue("B");
    collate.setDefault("C");
    EXPECT_EQ(reader.valid(&collate), &collate);
    // The string capability still reports a default after the check, just an empty one. Code that
    // asks only hasDefault will not notice that "C" was refused.
    EXPECT_TRUE(collate.hasDefault());
    EXPECT_EQ(collate.getDefault(), "");
    collate.setDefault("A");
    writer.valid(&collate);
    EXPECT_EQ(collate.getDefault(), "A");

    CapIntegerType codes("job-collate");
    codes.addValue(1);
    codes.addValue(77);
    // Integer capabilities behave differently from strings: 5 is not among the values, so the
    // default is removed altogether.
    codes.setDefault(5);
    reader.valid(&codes);
    EXPECT_FALSE(codes.hasDefault());
    EXPECT_EQ(codes.getRangeList().size(), 2u) << "values without a keyword stay";
    CapIntegerType open("job-collate");
    open.setDefault(2);
    reader.valid(&open);
    EXPECT_TRUE(open.hasDefault()) << "no ranges, the default has a keyword";
    // With no ranges to compare against, a default is judged by its keyword alone: 2 has one and
    // stays, 77 has none and goes.
    open.setDefault(77);
    reader.capAsNonExtensibleEnum("job-collate", &open);
    EXPECT_FALSE(open.hasDefault());

    CapStringType spaced("job-name");
    spaced.addValue("A");
    // Blanks around the text are ignored in the comparison, so " A " matches "A".
    spaced.setDefault(" A ");
    writer.valid(&spaced);
    EXPECT_TRUE(spaced.hasDefault());
    CapStringType free("job-name");
    // Without a value list there is nothing to violate, so any text may stay as the default.
    free.setDefault("anything");
    EXPECT_TRUE(reader.validateCapStringDefault(&free)->hasDefault());
    CapDoubleType weight("media-weight");
    weight.addRange(60, 300);
    weight.setDefault(400);
    reader.validateGeneric(&weight);
    EXPECT_FALSE(weight.hasDefault());
    CapIntegerType copies("job-copies");
    copies.addRange(1, 9);
    copies.setDefault(20);
    writer.validateCapIntegerDefault(&copies);
    EXPECT_FALSE(copies.hasDefault());
    EXPECT_EQ(reader.valid(nullptr), nullptr);
    EXPECT_EQ(writer.validateCapDoubleDefault(nullptr), nullptr);
}

TEST(DevCapCodecTest, InsertOrUpdateState) {
    DevCapWriter writer;
    XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
    // The path is turned into nested elements: the part before "@" names the DevCaps, the part
    // after it names the State. The first call creates them, the second must find and extend them,
    // so the search below expects exactly one State.
    CapStringType first("job-collate");
    first.addValue("C");
    first.setDefault("C");
    writer.insertOrUpdateState(root, &first, "LayoutPreparationParams/@Status", "EnumerationState", false);
    CapStringType second("job-collate");
    second.addValue("B");
    second.addValue("A");
    // The new values B and A join the C already present and the list comes out as "A B C". The
    // default is not merged: the later "A" replaces "C".
    second.setDefault("A");
    writer.insertOrUpdateState(root, &second, "LayoutPreparationParams/@Status", "EnumerationState", false);
    const std::vector<XMLUtil::DOMElement *> states = XMLUtil::getElementsByXPath(
        root, "DevCaps[@Name=LayoutPreparationParams]/DevCap/EnumerationState[@Name=Status]");
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(states[0], "AllowedValueList"), "A B C");
    EXPECT_EQ(XMLUtil::getAttributeByPathName(states[0], "DefaultValue"), "A");
    // A null capability has nothing to write, and the call must simply return.
    writer.insertOrUpdateState(root, nullptr, "LayoutPreparationParams/@Status", "EnumerationState", false);

    XMLUtil::DOMElement *container = XMLUtil::createElementByPathName(root, "DevCap[@Name=Op]");
    CapIntegerType objects("color-plane-object-types");
    objects.addValue(1);
    writer.addStateElementToContainer(container, &objects, "EnumerationState[@Name=SourceObjects]");
    CapStringType text("job-name");
    text.addValue("x");
    // An empty name in the brackets and no brackets at all both give a State without a name. Each
    // call adds an element of its own, so two StringState elements are expected although the
    // capability is the same.
    writer.addStateElementToContainer(container, &text, "StringState[@Name=]");
    writer.addStateElementToContainer(container, &text, "StringState");
    // A null container is tolerated and adds nothing.
    writer.addStateElementToContainer(nullptr, &text, "StringState");
    EXPECT_NE(XMLUtil::getElementByPathName(container, "EnumerationState[@Name=SourceObjects]"), nullptr);
    EXPECT_EQ(XMLUtil::getElementsByTagName(container, "StringState", false).size(), 2u);
    EXPECT_EQ(XMLUtil::getAttributeByPathName(XMLUtil::getElementByTagName(container, "StringState"), "Name"), "");
    EXPECT_EQ(writer.getAttributeByPathName(container, "@Name"), "Op");
    // The document owns its elements, so this release frees root, container and the states
    // together; none of them may be used afterwards.
    root->getOwnerDocument()->release();
}

// Into a document without the state every value is written as its JDF
// value text, as the default is: a value without a mapping is its own text.
TEST(DevCapCodecTest, InsertOrUpdateStateIntoAnEmptyDeviceCap) {
    const struct {
        const char *name;
        std::vector<const char *> values;
        const char *defaults;
        // The order of the values is kept when the State is new: B, A is written as "B A", not
        // sorted. In the second row "PDF/1.4" is written as "application/pdf", while "Other"
        // passes through unchanged.
        const char *list, *written;
        const char *readBack; // none: the reader keeps the JDF texts
    } cases[] = {
        {"custom-status", {"B", "A"}, "A", "B A", "A",
         "String custom-status state=2 {B,A,} default=A required= regexp="},
        // Mapped values, one the mapping does not know and one without a JDF text.
        {"job-destination-connector-file-format", {"PDF/1.4", "Other"}, "PDF/1.4",
         "application/pdf Other", "application/pdf", nullptr},
        {"doc-format-version", {"application/pdf"}, "application/pdf", "application/pdf",
         "application/pdf",
         "String doc-format-version state=2 {application/pdf,} default=application/pdf required= "
         "regexp="},
    };
    const char kPath[] = "LayoutPreparationParams/@Status";
    for (const auto &c : cases) {
        // Adds the capability name to a failure message, since the checks below are the same for
        // each row.
        SCOPED_TRACE(c.name);
        DevCapWriter writer;
        XMLUtil::DOMElement *root = XMLUtil::newElement("DeviceCap");
        CapStringType cap(c.name);
        for (const char *value : c.values) cap.addValue(value);
        cap.setDefault(c.defaults);
        writer.insertOrUpdateState(root, &cap, kPath, "EnumerationState", false);
        const std::vector<XMLUtil::DOMElement *> states = XMLUtil::getElementsByXPath(
            root, "DevCaps[@Name=LayoutPreparationParams]/DevCap/EnumerationState[@Name=Status]");
        // The lines that follow use states[0], so the test has to stop here if the element is
        // missing.
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(XMLUtil::getAttributeByPathName(states[0], "AllowedValueList"), c.list);
        EXPECT_EQ(XMLUtil::getAttributeByPathName(states[0], "DefaultValue"), c.written);
        // Reading with the same path and name closes the circle: what the writer stored must come
        // back as the same capability.
        std::unique_ptr<CapStringType> back(StateReader::readEnumerationStateAsCapStringTypeByJDFPath(
            root, kPath, "EnumerationState", c.name));
        if (c.readBack != nullptr) {
            EXPECT_EQ(render(back.get()), c.readBack);
        }
        root->getOwnerDocument()->release();
    }
}

// A path whose every "@" stands in a predicate has no attribute step: each
// writer refuses it as it refuses a path without "@", leaving a State that
// the path's element already holds as it is.
TEST(DevCapCodecTest, PathsWithoutAnAttributeStep) {
    // The pieces are written exactly as toString prints them, because a refused path is checked by
    // comparing the whole tree with this text. Any change in spacing or attribute order would look
    // like an unwanted write.
    const std::string media = "<DeviceCap><DevCaps A=\"1\" Name=\"Media\"><DevCap>";
    const std::string paper = "<EnumerationState AllowedValueList=\"Paper\" Name=\"MediaType\"/>";
    const std::string document = media + paper + "</DevCap></DevCaps></DeviceCap>";
    DevCapWriter writer;
    CapStringType types("media-type");
    types.addValue("Transparency");
    CapStringType id("media-id");
    id.addValue("M-17");
    CapIntegerType holes("media-hole-count");
    holes.addValue(9);
    using Write = std::function<bool(XMLUtil::DOMElement *, const std::string &)>;
    const struct {
        const char *writer;
        Write write;
        // Only writeMediaIDElements returns a result. The other two wrappers return a fixed false,
        // and this flag keeps it from being checked.
        bool answers;
        const char *wellFormed;
        // The full tree after a successful write. For insertOrUpdateState the new "Transparency"
        // joins "Paper" in the existing State; for the hole count 9 becomes "R9-generic" directly
        // under the root, because its last argument is true.
        std::string written;
        const char *logged; // for a refused path
    } writers[] = {
        {"insertOrUpdateState",
         [&](XMLUtil::DOMElement *root, const std::string &path) {
             writer.insertOrUpdateState(root, &types, path, "EnumerationState", false);
             return false;
         },
         false, "Media/@MediaType",
         media + "<EnumerationState AllowedValueList=\"Paper Transparency\" HasDefault=\"false\" "
                 "Name=\"MediaType\"/></DevCap></DevCaps></DeviceCap>",
         "Error: Missing attribute name in @XPath for capability object media-type\n"},
        {"writeMediaIDElements",
         [&](XMLUtil::DOMElement *root, const std::string &path) {
             return writer.writeMediaIDElements(&id, root, path, false);
         },
         true, "Media/GeneralID/@IDValue",
         media + paper +
             "<DevCap Name=\"GeneralID\"><StringState HasDefault=\"false\" Name=\"IDValue\">"
             "<Value AllowedValue=\"M-17\"/></StringState><EnumerationState "
             "AllowedValueList=\"string\" HasDefault=\"false\" Name=\"DataType\"/><NameState "
             "AllowedValueList=\"DeviceProductID\" HasDefault=\"false\" Name=\"IDUsage\"/>"
             "</DevCap></DevCap></DevCaps></DeviceCap>",
         "Error: Missing attribute name in @XPath for capability object media-id\n"},
        // A catalog entry's DevCap stands for Media itself.
        {"writeMediaHoleCount",
         [&](XMLUtil::DOMElement *root, const std::string &path) {
             writer.writeMediaHoleCount(root, &holes, path, true);
             return false;
         },
         false, "Media/@HoleType",
         media + paper +
             "</DevCap></DevCaps><EnumerationState AllowedValueList=\"R9-generic\" "
             "HasDefault=\"false\" Name=\"HoleType\"/></DeviceCap>",
         ""},
    };
    for (const auto &w : writers) {
        // The first path has its "@" inside a predicate, the second has two there and a plain
        // element after it, the third has none. The writer's own path comes last and proves that a
        // write does happen with the same input.
        for (const char *path :
             {"Media[@A=1]", "Component[@Context='Link' and @LinkUsage='Output']/Amount", "Media",
              w.wellFormed}) {
            SCOPED_TRACE(std::string(w.writer) + " " + path);
            const bool wellFormed = std::strcmp(path, w.wellFormed) == 0;
            // Each run parses a new tree, so nothing written for one path can hide or fake a
            // result for the next.
            XMLFile file(document);
            ASSERT_NE(file.getRoot(), nullptr);
            bool answer = false;
            // The write runs inside captureLog, so its answer is handed out through the captured
            // variable.
            const std::string log = captureLog([&] { answer = w.write(file.getRoot(), path); });
            if (w.answers) {
                EXPECT_EQ(answer, wellFormed);
            }
            EXPECT_EQ(XMLUtil::toString(file.getRoot(), false, false),
                      wellFormed ? w.written : document);
            // A successful write must log nothing. writeMediaHoleCount refuses silently, which is
            // why its expected message is empty.
            EXPECT_EQ(messages(log), wellFormed ? "" : w.logged);
        }
    }
}

TEST(DevCapCodecTest, XYTextsAndNumberChildren) {
    DevCapReader reader;
    CapStringType texts("xy");
    // The ranges are paired by position. 3 ~ 4 and 5 ~ 6 become "3 5 ~ 4 6", lower bounds first
    // and then upper bounds. The 7 has no partner in the second list and is filled up with 1.
    RangeLong a(1, 1), b(2, 2), c(3, 4), d(5, 6), e(7, 7);
    reader.addValuesToCapStringsLong(&texts, {&a, &c, &e}, {&b, &d});
    std::vector<std::string> values;
    for (const LocalizedString *v : texts.getValueList()) values.push_back(v->getName());
    EXPECT_EQ(values, (std::vector<std::string>{"1 2", "3 5 ~ 4 6", "7 1"}));

    XMLFile doc("<DeviceCap><DevCaps Name='Media'><DevCap><NumberState Name='Weight' "
                "AllowedValueList='60 ~ 300' DefaultValue='80'/></DevCap></DevCaps></DeviceCap>");
    CapJtObjType parent("job-media");
    reader.addNumberStateCapability(&parent, doc.getRoot(), "NumberState", "Media/@Weight", "media-weight", false);
    // The document has no such State, so no child may be added. The count of 1 below comes from
    // the Weight call alone.
    reader.addNumberStateCapability(&parent, doc.getRoot(), "NumberState", "Media/@Absent", "media-x", false);
    ASSERT_EQ(parent.getChildCapabilitiesCount(), 1);
    EXPECT_EQ(render(parent.getChildCapability(0)), "Double media-weight {60.0 ~ 300.0,} default=80.0");
}

TEST(DevCapCodecTest, ObjectTypeTable) {
    DevCapWriter writer;
    // The size guards against lost or doubled names in the table; an entry added on purpose has to
    // be counted here too.
    EXPECT_EQ(writer.attrNameToObjTypeMap.size(), 84u);
    int graphics = 0;
    for (const auto &entry : writer.attrNameToObjTypeMap) graphics += entry.second == 23 ? 1 : 0;
    EXPECT_EQ(graphics, 4);
    const std::pair<const char *, int> samples[] = {
        {"job-black-point-compensation-line-art-smooth-shades-text", 23},
        {"job-black-point-compensation-cmyk-line-art-smooth-shades-text", 23},
        {"job-preserve-cmy-colors-image-secondaries", 2},
        {"job-color-rendering-intent-rgb-text-source", 5},
        {"job-convert-rgb-gray-to-black-line-art-threshold", 3},
        {"job-toner-limit-smooth-shades", 4},
        {"job-color-rendering-intent", 1},
    };
    // at throws for an unknown name, whereas operator[] would quietly add it and upset the size
    // check at the end.
    for (const auto &s : samples) EXPECT_EQ(writer.attrNameToObjTypeMap.at(s.first), s.second) << s.first;
    EXPECT_EQ(writer.attrNameToObjTypeMap.count("job-convert-cmy-gray-to-black"), 0u);
    // The changed entry shows whether a second fill overwrites: 99 has to survive, and the size
    // must stay at 84.
    writer.attrNameToObjTypeMap["job-toner-limit"] = 99;
    writer.initAttrNameToObjTypeMap();
    EXPECT_EQ(writer.attrNameToObjTypeMap.at("job-toner-limit"), 99) << "a second init changes nothing";
    EXPECT_EQ(writer.attrNameToObjTypeMap.size(), 84u);
}

} // namespace
