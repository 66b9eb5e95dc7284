/*
 * Checks a settings store that translates print items between PSD names and Nimbic names in both
 * directions. On export, an item's name and value are converted, numbers are shifted by the digits
 * of a shared magnification map, some keys get a prefix, and the first value of a key stays. On
 * import, values are converted back, markers for missing trays, media or paper sizes are replaced
 * by defaults and reported as errors, and the last value wins. The two sides are kept apart, so
 * clearing the import data leaves the exported items alone. The last test covers the reader that
 * turns flat JSON text into a map.
 */
#include "JobTicketImportSetting.h"
#include "MagnificationMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using nimbic_engine::JobTicketImportSetting;
using nimbic_engine::JTImportSettingObserverBase;
using nimbic_engine::MagnificationMap;

namespace {

// Dialog items with implied decimal digits, by their PSD names.
const wchar_t kMagnification[] = L"booklet_creepoffset_mm:1;standardpages_mediacatalog_width:1;"
                                 L"cropmarks_center_offset_mm:-1;copies:0;";

class StoreTest : public testing::Test {
  protected:
    // The magnification map is shared by the whole process and one test replaces it. Setting it
    // again before every test keeps the results independent of the order in which tests run.
    void SetUp() override { MagnificationMap::getInstance(kMagnification); }

    // The export value of key, or "(absent)".
    std::wstring exported(const std::wstring &key) {
        // Relies on getItemValue leaving its argument unchanged when the key is not stored; the
        // marker then comes back as it was.
        std::wstring value = L"(absent)";
        store.getItemValue(key, value);
        return value;
    }

    // The imported value of a PSD item, or "(absent)".
    std::wstring imported(const wchar_t *psdItem) {
        // The call receives no size, so the buffer must have the full VALUE_BUFFER_SIZE. Its
        // content counts only if the call returns true.
        wchar_t buffer[JobTicketImportSetting::VALUE_BUFFER_SIZE] = L"(untouched)";
        return store.getImportItemSetting(psdItem, buffer) ? buffer : L"(absent)";
    }

    // Asks for the length first with a null buffer, then fetches the text. A length of 0 means
    // there are no errors, and the second call is left out.
    std::wstring errorArray() {
        int length = 0;
        store.getErrorPsdItemString(nullptr, length);
        if (length == 0) return L"";
        std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1, L'\0');
        store.getErrorPsdItemString(buffer.data(), length);
        return buffer.data();
    }

    JobTicketImportSetting store;
};

// An export passes through up to three conversions: name, value and key. For example rotated=off
// becomes rotation=degree_0, and a creep offset of 105 with one implied digit becomes 10.5 under a
// prefixed key. A digit count of -1 leaves the number as it is, so the crop mark offset stays 25.
TEST_F(StoreTest, ExportConvertsNamesValuesAndKeys) {
    struct Case {
        const wchar_t *psdItem, *psdValue, *key, *stored;
    } const cases[] = {
        {L"copies", L"3", L"copies", L"3"},
        {L"rotated", L"off", L"rotation", L"degree_0"},
        {L"staple", L"sometimes", L"staple", L"sometimes"}, // a value without a row passes
        {L"sp_frontcover_inputtray", L"interposerlowertray", L"front_cover_input_tray",
         L"inserter_lower"},
        {L"insertseparationsheet_inputtray", L"tray1", L"_separation_separation_percopy_input_tray",
         L"tray1"},
        {L"booklet_creepoffset_mm", L"105", L"_bookletcover_bookbinding_shift_mm", L"10.5"},
        {L"standardpages_mediacatalog_width", L"2970", L"_job_mediacatalog_width", L"297"},
        {L"cropmarks_center_offset_mm", L"25", L"cropmarks_center_offset_mm", L"25"}, // -1 digits
    };
    for (const Case &c : cases)
        store.setExportItemSetting(c.psdItem, c.psdValue);
    // Reads back only after all items are stored, so a row that overwrote another row's key would
    // show up here.
    for (const Case &c : cases)
        EXPECT_EQ(exported(c.key), c.stored) << c.psdItem;
}

// An item that has no Nimbic name is dropped; it is not stored under its PSD name or a shortened
// one. A null name or a null value is ignored as well, so copies remains absent.
TEST_F(StoreTest, ExportDropsItemsWithoutNimbicName) {
    store.setExportItemSetting(L"psp_special_pages_settings_in_json_format", L"{}");
    store.setExportItemSetting(L"phf_footer_text_position", L"bottomleft");
    store.setExportItemSetting(nullptr, L"3");
    store.setExportItemSetting(L"copies", nullptr);
    EXPECT_EQ(exported(L"psp_special_pages_settings_in_json_format"), L"(absent)");
    EXPECT_EQ(exported(L"footer_text_position"), L"(absent)");
    EXPECT_EQ(exported(L"copies"), L"(absent)");
}

// The opposite of the import side, where the last value stays: a second export of the same key has
// no effect.
TEST_F(StoreTest, ExportKeepsTheFirstValueOfAKey) {
    store.setExportItemSetting(L"copies", L"3");
    store.setExportItemSetting(L"copies", L"7");
    EXPECT_EQ(exported(L"copies"), L"3");
}

// The result must keep every digit: 12345678 becomes 1234567.8, where a stream with its default
// six significant digits would print 1.23457e+06. Zeros without meaning disappear, so 2970 gives
// 297 and 0105 gives 10.5, and text without a leading number counts as 0.
TEST_F(StoreTest, RescalingShiftsTheDecimalPointExactly) {
    struct Case {
        const wchar_t *value, *stored;
    } const cases[] = {
        {L"12345678", L"1234567.8"},
        {L"2159", L"215.9"},
        {L"2970", L"297"},
        {L"5", L"0.5"},
        {L"-5", L"-0.5"},
        {L"0", L"0"},
        {L"0105", L"10.5"},
        {L"1.25", L"0.125"},
        {L"12mm", L"1.2"}, // the number at the start, as a number reader takes it
        {L"wide", L"0"},
        {L"", L"0"},
    };
    for (const Case &c : cases) {
        // Each value needs its own store, because an export key keeps its first value and later
        // rows would otherwise read the result of the first.
        JobTicketImportSetting fresh;
        fresh.setExportItemSetting(L"booklet_creepoffset_mm", c.value);
        std::wstring value;
        fresh.getItemValue(L"_bookletcover_bookbinding_shift_mm", value);
        EXPECT_EQ(value, c.stored) << c.value;
    }
}

// The prefix depends on how the key begins, not on whether it contains the word: mediacatalog_name
// is prefixed, xmediacatalog is not.
TEST_F(StoreTest, KeyPrefixes) {
    struct Case {
        const wchar_t *key, *result;
    } const cases[] = {
        {L"mediacatalog_name", L"_job_mediacatalog_name"},
        {L"bookbinding_shift_mm", L"_bookletcover_bookbinding_shift_mm"},
        {L"separation_perjob_input_tray", L"_separation_separation_perjob_input_tray"},
        {L"front_cover_input_tray", L"front_cover_input_tray"},
        {L"xmediacatalog", L"xmediacatalog"},
    };
    for (const Case &c : cases) {
        std::wstring result;
        JobTicketImportSetting::transformKey(c.key, result);
        EXPECT_EQ(result, c.result);
    }
}

// Each record reads name:unit:width:length and ends with ";". It is expanded into name_unit plus a
// width and a length key that carry the unit in their names, and the whole text is stored as well.
// The sizes are copied without rescaling, so 2100 stays 2100.
TEST_F(StoreTest, CustomPaperTextExpandsIntoUnitAndSizeItems) {
    const wchar_t text[] = L"custompapersize1:mm:2100:2970;custompapersize2:inch:85:110;"
                           L"custompapersize3:point:612:792;custompapersize4:cm:1:2;"
                           L"custompapersize5:mm:1;custompapersize6:mm:5:6";
    store.setExportItemSetting(L"custompapersize_setting", text);
    struct Case {
        const wchar_t *key, *value;
    } const cases[] = {
        {L"custompapersize_setting", text},
        {L"custompapersize1_unit", L"mm"},
        {L"custompapersize1_width_mm", L"2100"},
        {L"custompapersize1_length_mm", L"2970"},
        {L"custompapersize2_unit", L"inch"},
        {L"custompapersize2_width_inch", L"85"},
        {L"custompapersize2_length_inch", L"110"},
        {L"custompapersize3_width_point", L"612"},
        {L"custompapersize4_unit", L"cm"},
        {L"custompapersize4_width_point", L"1"}, // any other unit gives the point keys
        {L"custompapersize4_length_point", L"2"},
        {L"custompapersize5_unit", L"(absent)"}, // too few fields
        {L"custompapersize6_unit", L"(absent)"}, // no closing ";"
    };
    for (const Case &c : cases)
        EXPECT_EQ(exported(c.key), c.value) << c.key;
}

// A backslash is an ordinary character here, so it stays in the first field. Two colons in a row
// produce an empty field, a record may have any number of fields, and the tail is left out because
// no ";" closes it.
TEST_F(StoreTest, CustomPaperTableDecodesFieldsWithoutEscapes) {
    const JobTicketImportSetting::CustomPaperTable records =
        JobTicketImportSetting::decodeCustomPaperTable(L"a\\cb::1:2;x;tail");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.front(), (std::vector<std::wstring>{L"a\\cb", L"", L"1", L"2"}));
    EXPECT_EQ(records.back(), (std::vector<std::wstring>{L"x"}));
}

// A value of 300 characters does not fit the fixed buffer and reads as empty instead of being cut
// off. The call returns 0 in all three cases, even for an absent key, so the return value does not
// tell whether the item exists.
TEST_F(StoreTest, ItemReadsIntoFixedBuffers) {
    store.setExportItemSetting(L"copies", L"3");
    store.setExportItemSetting(L"pwmk_text", std::wstring(300, L'w').c_str());
    struct Case {
        const wchar_t *key, *value;
    } const cases[] = {{L"copies", L"3"}, {L"pwmk_text", L""}, {L"absent", L""}};
    for (const Case &c : cases) {
        // Starts with old content to show that the buffer is overwritten even when there is
        // nothing to deliver.
        wchar_t buffer[JobTicketImportSetting::VALUE_BUFFER_SIZE] = L"previous";
        EXPECT_EQ(store.getNimbicItemValue(c.key, buffer), 0);
        EXPECT_STREQ(buffer, c.value) << c.key;
    }
    EXPECT_EQ(exported(L"pwmk_text").size(), 300u) << "the store keeps the whole value";
}

// Masking changes items that are already stored, unlike a second export. With ring binding the
// staple setting topleft is forced to off, and an output tray is set although none was exported.
TEST_F(StoreTest, MaskingForcesFinishingOfBinding) {
    store.setExportItemSetting(L"finishingtype", L"ringbind");
    store.setExportItemSetting(L"staple", L"topleft");
    store.maskNimbicItemForExport();
    EXPECT_EQ(exported(L"staple"), L"off");
    EXPECT_EQ(exported(L"outputtray"), L"ring_binder_tray");
}

// The digits are looked up when the item is exported. With the text installed by SetUp replaced,
// the value stays 105 instead of becoming 10.5.
TEST_F(StoreTest, ExportScalesByTheLatestMagnificationText) {
    MagnificationMap::getInstance(L"");
    store.setExportItemSetting(L"booklet_creepoffset_mm", L"105");
    EXPECT_EQ(exported(L"_bookletcover_bookbinding_shift_mm"), L"105");
}

// Some items have their own marker text and their own default: a missing tray gives printerdefault
// for the output tray but jobsetting for the front cover. The marker has to match exactly, so
// "Tray not found" with a trailing blank is kept as a normal value.
TEST_F(StoreTest, ImportConvertsAndFallsBack) {
    struct Case {
        const wchar_t *nimbicItem, *nimbicValue, *psdItem, *psdValue;
    } const cases[] = {
        {L"back_cover", L"on", L"psp_backcover", L"on"},
        {L"rotation", L"degree_90", L"rotated", L"90"},
        {L"copies", L"12", L"copies", L"12"}, // no value row: unchanged
        {L"outputtray", L"Tray not found", L"outputtray", L"printerdefault"},
        {L"printsize", L"unknown paper size", L"printsize", L"sameasoriginalsize"},
        {L"front_cover_input_tray", L"Tray not found", L"sp_frontcover_inputtray", L"jobsetting"},
        {L"standardpages_mediatype", L"Media not found.", L"standardpages_mediatype", L"plain"},
        // A marker of another item, or one that differs in a blank, stays.
        {L"standardpages_inputtray", L"Media not found.", L"standardpages_inputtray",
         L"Media not found."},
        {L"_slipsheet1_slip_input_tray", L"Tray not found ", L"psp_slipsheet_inputtray",
         L"Tray not found "},
    };
    for (const Case &c : cases)
        store.setImportItemSettingNimbic(c.nimbicItem, c.nimbicValue);
    for (const Case &c : cases)
        EXPECT_EQ(imported(c.psdItem), c.psdValue) << c.nimbicItem;
    // Replaced items are reported under their PSD names, in the order of import. The two rows
    // whose text was not taken as a marker do not appear.
    EXPECT_EQ(errorArray(), L"[\"outputtray\",\"printsize\",\"sp_frontcover_inputtray\","
                            L"\"standardpages_mediatype\"]");
}

// A repeated import replaces the value, so 5 wins over 2. An item without a PSD name is dropped
// rather than stored under its Nimbic name.
TEST_F(StoreTest, ImportKeepsTheLastValueAndDropsUnknownItems) {
    store.setImportItemSettingNimbic(L"copies", L"2");
    store.setImportItemSettingNimbic(L"copies", L"5");
    store.setImportItemSettingNimbic(L"custompapersize1_unit", L"mm");
    store.setImportItemSettingNimbic(L"", L"x");
    EXPECT_EQ(imported(L"copies"), L"5");
    EXPECT_EQ(imported(L"custompapersize1_unit"), L"(absent)");
    EXPECT_EQ(imported(L""), L"(absent)");
    EXPECT_EQ(imported(L"never_imported"), L"(absent)");
}

// This setter takes the PSD name directly. The item is present, since the result is not
// "(absent)", but its 300 characters exceed the buffer and read as empty.
TEST_F(StoreTest, LongImportedValueReadsAsEmpty) {
    store.setImportItemSetting(L"pwmk_text", std::wstring(300, L'w').c_str());
    EXPECT_EQ(imported(L"pwmk_text"), L"");
}

// Errors arrive in two ways that count differently. A direct report is added each time, so
// outputtray counts twice. The report of an item without a PSD name adds nothing, which leaves a
// total of 2.
TEST_F(StoreTest, UnsetItems) {
    EXPECT_EQ(store.getErrorItemNumber(), 0u);
    store.setErrorItemNimbic(L"outputtray");
    store.setErrorItemNimbic(L"outputtray");
    store.setErrorItemNimbic(L"custompapersize1_unit"); // no PSD name
    EXPECT_EQ(store.getErrorItemNumber(), 2u) << "direct reports are all kept";

    // Uses a separate store so that the direct reports above do not add to the count. Here the
    // errors come from marker values found during import.
    JobTicketImportSetting surveyed;
    surveyed.setImportItemSettingNimbic(L"outputtray", L"Tray not found");
    surveyed.setImportItemSettingNimbic(L"outputtray", L"Tray not found");
    EXPECT_EQ(surveyed.getErrorItemNumber(), 1u) << "the surveillance reports an item once";
}

// The length argument works in both directions: it passes in the capacity and returns the size
// needed. Without errors it is set to 0 and the buffer is not touched.
TEST_F(StoreTest, ErrorArrayInTwoCalls) {
    int length = 99;
    wchar_t untouched[4] = L"abc";
    store.getErrorPsdItemString(untouched, length);
    EXPECT_EQ(length, 0);
    EXPECT_STREQ(untouched, L"abc");

    store.setErrorItemNimbic(L"outputtray");
    store.setErrorItemNimbic(L"printsize");
    length = 0;
    store.getErrorPsdItemString(nullptr, length);
    // The array text has 26 characters: 12 and 11 for the quoted names, two brackets and a comma.
    // The terminating null makes it 27.
    EXPECT_EQ(length, 27);

    // The second call's length is the buffer's capacity.
    wchar_t small[10] = L"unchanged";
    length = 10;
    // A capacity of 10 is too small for 27, so nothing is written, not even a part, and the
    // required length is returned for another try.
    store.getErrorPsdItemString(small, length);
    EXPECT_STREQ(small, L"unchanged");
    EXPECT_EQ(length, 27);

    // Exactly the required size, filled with a character other than null, so the string comparison
    // only works if the call writes the terminator itself.
    std::vector<wchar_t> buffer(27, L'#');
    length = 27;
    store.getErrorPsdItemString(buffer.data(), length);
    EXPECT_STREQ(buffer.data(), L"[\"outputtray\",\"printsize\"]");
}

// Imported values, errors and job modifications are cleared together, while the export side
// survives. The same item name is used on both sides to show that they do not share storage.
TEST_F(StoreTest, ClearDataEmptiesTheImportSideOnly) {
    store.setExportItemSetting(L"copies", L"3");
    store.setImportItemSettingNimbic(L"copies", L"4");
    store.setErrorItemNimbic(L"copies");
    SheafAttrValTypes::ModifyRecord::Record record;
    record.time = "2014-05-01T10:00:00+09:00";
    store.setJobModifications(record);
    store.clearData();
    EXPECT_EQ(imported(L"copies"), L"(absent)");
    EXPECT_EQ(store.getErrorItemNumber(), 0u);
    EXPECT_TRUE(store.getJobModifications().empty());
    EXPECT_EQ(exported(L"copies"), L"3");
}

TEST_F(StoreTest, JobModificationsKeepTheirOrder) {
    SheafAttrValTypes::ModifyRecord::Record first, second;
    first.attribute = "job-copies";
    second.attribute = "media";
    store.setJobModifications(first);
    store.setJobModifications(second);
    const std::list<SheafAttrValTypes::ModifyRecord::Record> records = store.getJobModifications();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records.front().attribute, "job-copies");
    EXPECT_EQ(records.back().attribute, "media");
}

// Holds references to the caller's list and counter, so both must outlive the observer. The
// counter makes its destruction visible from outside.
class CountingObserver : public JTImportSettingObserverBase {
  public:
    CountingObserver(std::vector<std::wstring> &seen, int &alive) : seen_(seen), alive_(alive) {
        ++alive_;
    }
    ~CountingObserver() override { --alive_; }
    void notifySetNimbicEvent(const std::wstring &item, const std::wstring &value) override {
        seen_.push_back(item + L"=" + value);
    }

  private:
    std::vector<std::wstring> &seen_;
    int &alive_;
};

// The store takes ownership of the observer: nothing here deletes it, yet the count drops to 0
// when the store goes out of scope. Passing null does not remove the registered observer, and
// clearData keeps it too.
TEST_F(StoreTest, ObserversSeeImportedNimbicItemsAndDieWithTheStore) {
    std::vector<std::wstring> seen;
    int alive = 0;
    {
        JobTicketImportSetting observed;
        observed.setObserver(new CountingObserver(seen, alive));
        observed.setObserver(nullptr);
        observed.setImportItemSettingNimbic(L"rotation", L"degree_90");
        observed.setImportItemSettingNimbic(L"custompapersize1_unit", L"mm");
        observed.clearData();
        // The observer receives the Nimbic name and the value as imported, before the marker is
        // replaced by a default. The unit item above has no PSD name and causes no notification.
        observed.setImportItemSettingNimbic(L"outputtray", L"Tray not found");
        EXPECT_EQ(alive, 1);
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(seen,
              (std::vector<std::wstring>{L"rotation=degree_90", L"outputtray=Tray not found"}));
}

TEST_F(StoreTest, CreateObjectGivesAStoreOfItsOwn) {
    // The caller owns the created store and has to delete it, which the unique_ptr does.
    std::unique_ptr<JobTicketImportSetting> created(JobTicketImportSetting::createObject());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->getErrorItemNumber(), 0u);
}

// A pair counts only once a comma or the closing brace follows its value, so text that is cut off
// keeps the pairs before the break and loses the last one. Of two equal keys the first stays.
// Escapes are resolved in keys as well as values.
TEST(FlatJsonReaderTest, Pairs) {
    typedef JobTicketImportSetting::ItemMap Map;
    // The surrogate pair d834 dd1e combines to U+1D11E: 0x10000 + 0x34 * 0x400 + 0x11E. The
    // expected text holds it as one character, which requires a wchar_t of 32 bits.
    struct Case {
        const wchar_t *text;
        Map pairs;
    } const cases[] = {
        {L"{\"a\":\"1\",\"b\":\"2\"}", {{L"a", L"1"}, {L"b", L"2"}}},
        {L"{ \"a\" : \"1\" , \"b\" : \"2\" }", {{L"a", L"1"}, {L"b", L"2"}}},
        {L"{\"a\":\"1\",\"b\"}", {{L"a", L"1"}}}, // a key without a value of its own
        {L"{\"a\":\"1\",\"a\":\"2\"}", {{L"a", L"1"}}},
        {L"{\"a\":\"1\",\"b\":\"2\"", {{L"a", L"1"}}}, // no closing brace
        {L"{\"a\":\"1", {}},
        {L"", {}},
        {L"{}", {}},
        {L"{\"a\":\"x\\/y\"}", {{L"a", L"x/y"}}},
        {L"{\"a\":\"say \\\"hi\\\"\"}", {{L"a", L"say \"hi\""}}},
        {L"{\"a\":\"back\\\\slash\"}", {{L"a", L"back\\slash"}}},
        {L"{\"a\":\"\\u00e9\\t\\ud834\\udd1e\"}",
         {{L"a", std::wstring(L"\u00e9\t") + L'\U0001d11e'}}},
        {L"{\"k\\\"ey\":\"v\"}", {{L"k\"ey", L"v"}}},
        {L"{\"a\":\"\"}", {{L"a", L""}}},
    };
    // Compares whole maps, so an extra pair fails a case just as a missing one does.
    for (const Case &c : cases)
        EXPECT_EQ(JobTicketImportSetting::convertJsonToMap(c.text), c.pairs) << c.text;
}

} // namespace
