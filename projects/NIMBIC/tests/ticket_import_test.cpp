#include "ChainedFilterConverterMediaCatalog.h"
#include "ChainedFilterMediaSizeDetector.h"
#include "ChainedFilterTrayConverter.h"
#include "JT2PSDConverter.h"
#include "JT2PSDConverterJobSetup.h"
#include "JobTicketImportSetting.h"
#include "JobTicketImporter.h"
#include "MagnificationMap.h"
#include "PeripheralInfo.h"

#include "import_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include <climits>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

using namespace JobObjectTree;
using namespace JobObjectTree::ChainedFilter;
using namespace nimbic_engine;
namespace V = SheafAttrValTypes;

template <class T> TreeNodeBase *param(ObjectNode *parent, const char *name, const T &value) {
    return new ParamNode(name, new V::SheafValueContainer<T>(value), parent);
}

V::String str(const std::string &text) {
    return V::String(text.c_str(), 0, V::String::ABS_MAX_STR_LEN);
}

using nimbic_test::narrow;

// Writes what a rule gives for one start node as "item=value;".
std::string run(const FilterPtr &rule, TreeNodeBase *start) {
    ResultMap result;
    rule->activate(start, &result);
    std::string out;
    for (const auto &entry : result)
        out += narrow(entry.first) + "=" + narrow(entry.second) + ";";
    return out;
}

ObjectNode *media(ObjectNode *root, double width, double height, int intervention = -1,
                  const char *manualType = nullptr) {
    auto *node = new ObjectNode("job-media", root);
    if (width >= 0) param(node, "media-x-dimension", V::NumericVal<double>(width));
    if (height >= 0) param(node, "media-y-dimension", V::NumericVal<double>(height));
    if (intervention >= 0)
        param(node, "media-operator-intervention-for-custom-dimension", V::NumericVal<int>(intervention));
    if (manualType != nullptr) param(node, "media-type-manual-mode", str(manualType));
    return node;
}

TEST(ImportLookups, PaperSizes) {
    const auto sizes = MediaSizeMapImpl::getInstance();
    sizes->registerCustomMediaInfo1_10(
        L"custompapersize1:mm:200:300;bad:mm:abc:10;custompapersize2:inches:5:7;"
        L"custompapersize3:Inch:100:150;custompapersize4:pt:120:180;");
    auto root = boost::make_shared<ObjectNode>("/", nullptr);
    struct Case {
        const char *what;
        ObjectNode *media;
        const wchar_t *item;
        const char *value;
    } const cases[] = {
        {"a4", media(root.get(), 595, 842), L"printsize", "a4"},
        {"a4 turned", media(root.get(), 842, 595), L"printsize", "unknown paper size"},
        {"0.18 mm off", media(root.get(), 595.5, 842.5), L"printsize", "a4"},
        {"1.06 mm off", media(root.get(), 598, 842), L"printsize", "unknown paper size"},
        {"8.25x13 after a4", media(root.get(), 595, 935), L"printsize", "8.25x13"},
        {"custom turned", media(root.get(), 850.4, 566.9, 1), L"printsize", "custompapersize1"},
        {"custom without the flag", media(root.get(), 850.4, 566.9, 0), L"printsize",
         "unknown paper size"},
        {"custom in inches", media(root.get(), 360, 504, 1), L"printsize", "custompapersize2"},
        {"Inch is mm", media(root.get(), 283.46, 425.2, 1), L"printsize", "custompapersize3"},
        {"pt is mm", media(root.get(), 340.16, 510.24, 1), L"printsize", "custompapersize4"},
        {"standard with the flag", media(root.get(), 595, 842, 1), L"printsize", "unknown paper size"},
        {"tab stock", media(root.get(), 631, 842, -1, "TabStock"), L"printsize", "a4"},
        {"no height, job", media(root.get(), 595, -1), L"printsize", "same_as_document_size"},
        {"no height, insert", media(root.get(), 595, -1), L"insert_input_printsize", "use_job_setting"},
        {"no height, other", media(root.get(), 595, -1), L"other_printsize", "unknown paper size"},
        {"export size", media(root.get(), 576, 756), L"printsize", "_8x10.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(run(SetPaperSize(c.item), c.media), narrow(c.item) + "=" + c.value + ";") << c.what;

    // Each import starts from the standard sizes again.
    sizes->registerCustomMediaInfo1_10(L"");
    EXPECT_EQ(sizes->getMediaName_point(850.4, 566.9, true), L"unknown paper size");
    sizes->setCustomMediaInfo(100, 200, MediaSizeMapImpl::millimetre);
    EXPECT_EQ(sizes->getMediaName_point(566.9, 283.5, true), L"custompapersize");
    sizes->registerCustomMediaInfo1_10(L"x:mm:" + std::wstring(1200, L'1') + L":5;late:mm:50:60;");
    EXPECT_EQ(sizes->getMediaName_point(141.7, 170.1, true), L"late") << "a long record is skipped";
    EXPECT_EQ(unitStr2MediaUnit("inches"), MediaSizeMapImpl::inch);
    EXPECT_EQ(unitStr2MediaUnit("Inch"), MediaSizeMapImpl::millimetre);
    EXPECT_EQ(unitStr2MediaUnit("points"), MediaSizeMapImpl::point);
    sizes->registerCustomMediaInfo1_10(L"");
}

TEST(ImportLookups, EverySizeOfTheDataAnswersItsName) {
    std::ifstream data(std::string(std::getenv("TEST_DATA_DIR")) + "/data/paper_sizes.tsv");
    ASSERT_TRUE(data.good());
    const auto sizes = MediaSizeMapImpl::getInstance();
    sizes->registerCustomMediaInfo1_10(L"");
    std::string line;
    std::vector<std::string> names;
    while (std::getline(data, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name;
        double width = 0, height = 0;
        fields >> name >> width >> height;
        names.push_back(name);
        // Entries 8 and 15 differ by less than the tolerance in width only.
        EXPECT_EQ(narrow(sizes->getMediaName_point(width, height, false)), name);
    }
    EXPECT_EQ(names.size(), 42u);
    EXPECT_EQ(sizes->getMediaName_point(-1, -1, false), L"unknown paper size");
}

TEST(ImportLookups, MediaAndTrays) {
    const auto value = [](auto v) { return V::SheafValueContainer<decltype(v)>(v); };
    const auto convert = [](ConverterBase &&converter, const V::SheafValueBase &v) {
        return narrow(converter(&v));
    };
    typedef MediaCatalogConverter M;
    EXPECT_EQ(convert(M(M::color), value(V::NumericVal<int>(34))), "Color");
    EXPECT_EQ(convert(M(M::color), value(V::NumericVal<int>(2))), "Media not found.");
    EXPECT_EQ(convert(M(M::color), value(str("34"))), "Media not found.");
    EXPECT_EQ(convert(M(M::coat), value(V::NumericVal<int>(0))), "2");
    EXPECT_EQ(convert(M(M::coat), value(V::NumericVal<int>(9))), "13");
    EXPECT_EQ(convert(M(M::catalog_type), value(str("velacrest:NoCarbonRequired"))), "NCR");
    EXPECT_EQ(convert(M(M::manual_mode_type), value(str("NoCarbonRequired"))), "no_carbon_required");
    EXPECT_EQ(convert(M(M::manual_mode_type), value(str("Stationery"))), "plain");
    for (M::Mode mode : {M::manual_mode_type, M::catalog_type}) {
        EXPECT_EQ(convert(M(mode), value(str("velacrest:CustomMediaType_Thick"))), "Thick");
        EXPECT_EQ(convert(M(mode), value(str("velacrest:CustomMediaType_"))), "Media not found.");
    }
    EXPECT_EQ(convert(InputTrayConverter(), value(str("Tray-8"))), "tray8");
    EXPECT_EQ(convert(InputTrayConverter(), value(str("velacrest:PostMarkerInserterBottom"))),
              "inserter_lower");
    EXPECT_EQ(convert(InputTrayConverter(), value(str("Tray-9"))), "Tray not found");
    typedef OutputTrayConverter O;
    EXPECT_EQ(convert(O(O::folding), value(str("Bottom"))), "folding_unit_tray");
    EXPECT_EQ(convert(O(O::binding), value(str("Bottom"))), "sameasprintersetting");
    EXPECT_EQ(convert(O(O::trimming), value(str("Bottom"))), "trimmertray");
    EXPECT_EQ(convert(O(O::job), value(str("Bottom"))), "Tray not found");
    EXPECT_EQ(convert(O(static_cast<O::Mode>(4)), value(str("Top"))), "not supported");

    // The booklet bin follows the option information of each import.
    PeripheralInfo &options = PeripheralInfo::getInstance();
    options.clear();
    EXPECT_EQ(convert(O(O::job), value(str("Booklet"))), "finisherbooklettray");
    options.setFromJsonStr(L"{\"acc_bookletprocessor\":\"on\"}");
    EXPECT_EQ(convert(O(O::job), value(str("Booklet"))), "booklet_processor_tray");
    options.clear();
    EXPECT_EQ(convert(O(O::job), value(str("Booklet"))), "finisherbooklettray");

    auto root = boost::make_shared<ObjectNode>("/", nullptr);
    param(root.get(), "tray", str("AutoSelect"));
    param(root.get(), "bin", str("velacrest:Limitless"));
    param(root.get(), "color", V::NumericVal<int>(61));
    EXPECT_EQ(run(Exist("tray") * SetInputTray(L"t") + Exist("bin") * SetOutputTray(L"o", O::job) +
                      Exist("color") * SetMediaCatalog(L"c", M::color),
                  root.get()),
              "t=autotrayselect;o=anystackertray;c=White;");
}

// Reaches the shared operations and the catch-all of the base.
class Probe : public JT2PSDConverter {
  public:
    using JT2PSDConverter::JT2PSDConverter;
    void fail() {
        convertGuarded(L"Probe::fail", "Probe", [] { throw std::runtime_error("boom"); });
    }
};

class SharedOperations : public testing::Test {
  protected:
    ObjectNode *root() { return ticket_.getRootNode().get(); }
    JT2PSDConverter::NodeHandles objects(const char *path) { return ticket_.getObjPathByAbsPath(path); }
    ObjectNode *sheet(std::int64_t lower, int content, int position, bool marks) {
        auto *node = new ObjectNode("job-insert-sheets", root());
        param(node, "insert-sheet-pages", V::Range(lower, lower));
        if (content >= 0) param(node, "insert-sheet-content", V::NumericVal<int>(content));
        if (position >= 0) param(node, "insert-sheet-position", V::NumericVal<int>(position));
        if (marks) new ObjectNode("insert-sheet-marks", node);
        return node;
    }
    ObjectNode *range(std::int64_t lower, std::int64_t upper, bool withMedia) {
        auto *node = new ObjectNode("job-page-ranges", root());
        param(node, "page-range-pages", V::Range(lower, upper));
        if (withMedia) new ObjectNode("page-range-media", node);
        return node;
    }
    JobTicketSetting ticket_;
    JobTicketImportSetting store_;
    Probe probe_{&ticket_, &store_};
};

TEST_F(SharedOperations, InsertionTypes) {
    param(root(), "job-number-up-distribution", str("Saddle"));
    struct Case {
        std::int64_t lower;
        int content, position;
        bool marks;
        int type;
    } const cases[] = {
        {-1, 3, 2, false, 5}, {-1, 1, 0, true, 5}, {4, 3, 1, false, 0}, {4, 3, 2, false, 3},
        {4, 2, 0, false, 2},  {4, 1, 0, true, 2},  {4, -1, -1, true, 1}, {4, -1, -1, false, 0},
    };
    for (const Case &c : cases)
        sheet(c.lower, c.content, c.position, c.marks);
    const auto sheets = objects("/job-insert-sheets");
    for (unsigned long i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(probe_.realizeInsertionType(sheets, i), cases[i].type) << i;

    JobTicketSetting other;
    auto *node = new ObjectNode("job-insert-sheets", other.getRootNode().get());
    param(node, "insert-sheet-pages", V::Range(3, 3));
    param(node, "insert-sheet-content", V::NumericVal<int>(3));
    param(node, "insert-sheet-position", V::NumericVal<int>(2));
    Probe plain(&other, &store_);
    EXPECT_EQ(plain.realizeInsertionType(other.getObjPathByAbsPath("/job-insert-sheets"), 0), 4);
}

TEST_F(SharedOperations, PageRanges) {
    struct Case {
        std::int64_t lower, upper;
        bool media;
        bool exception, backCover;
        long first, last;
    } const cases[] = {
        {3, 5, true, true, false, 4, 6},
        {3, -1, true, true, false, 4, -1}, // an open exception range
        {3, 5, false, false, false, 4, 6},
        {-2, -1, true, false, true, -2, -1},
        {-1, -1, false, false, true, -1, -1},
        {0, -1, false, false, false, 1, -1},
    };
    for (const Case &c : cases)
        range(c.lower, c.upper, c.media);
    new ObjectNode("job-page-ranges", root()); // no pages at all
    const auto ranges = objects("/job-page-ranges");
    for (unsigned long i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(probe_.hasException(ranges, i), cases[i].exception) << i;
        EXPECT_EQ(probe_.hasBackCoverPrintMode(ranges, i), cases[i].backCover) << i;
        long first = 0, last = 0;
        probe_.getPages(ranges, i, "page-range-pages", first, last);
        EXPECT_EQ(first, cases[i].first) << i;
        EXPECT_EQ(last, cases[i].last) << i;
    }
    const unsigned long bare = std::size(cases);
    long first = 0, last = 0;
    probe_.getPages(ranges, bare, "page-range-pages", first, last);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(last, -1);
    EXPECT_FALSE(probe_.hasException(ranges, bare));
    EXPECT_FALSE(probe_.hasBackCoverPrintMode(ranges, bare));
    EXPECT_FALSE(probe_.hasChapter(ranges, 0));
    new ObjectNode("page-range-folding", wkptr2rawptr(ranges[0]) ? static_cast<ObjectNode *>(wkptr2rawptr(ranges[0])) : nullptr);
    EXPECT_TRUE(probe_.hasChapter(ranges, 0));
    EXPECT_FALSE(probe_.hasWaterMarkFirstPageOnly(ranges, 0));
    auto *cell = new ObjectNode("page-range-page-cells", static_cast<ObjectNode *>(wkptr2rawptr(ranges[1])));
    EXPECT_FALSE(probe_.hasWaterMarkFirstPageOnly(ranges, 1));
    new ObjectNode("page-cell-marks", cell);
    EXPECT_TRUE(probe_.hasWaterMarkFirstPageOnly(ranges, 1));

    JobTicketSetting::AttrValuePack pack;
    EXPECT_EQ(probe_.makePagesString(pack), L"");
    param(root(), "pages", V::Range(4, 4));
    EXPECT_EQ(probe_.makePagesString(ticket_.getParamAttrByAbsPath("/", "pages")), L"5");
    param(root(), "list", V::Range(0, 0));
    param(root(), "list", V::Range(2, 4));
    param(root(), "list", V::Range(9, -1));
    EXPECT_EQ(probe_.makePagesString(ticket_.getParamAttrByAbsPath("/", "list")), L"1,3-5,10-");
}

TEST_F(SharedOperations, LengthsInTheTicketsUnit) {
    MagnificationMap::getInstance(L"booklet_creepoffset_inch:2;");
    std::vector<std::wstring> seen;
    struct Recorder : JTImportSettingObserverBase {
        std::vector<std::wstring> *seen;
        explicit Recorder(std::vector<std::wstring> *s) : seen(s) {}
        void notifySetNimbicEvent(const std::wstring &item, const std::wstring &value) override {
            seen->push_back(item + L"=" + value);
        }
    };
    store_.setObserver(new Recorder(&seen));
    const std::map<std::string, std::wstring> items = {
        {"Inches", L"bookbinding_shift_inch"},
        {"Millimeters", L"bookbinding_shift_mm"},
        {"Points", L"bookbinding_shift_point"},
        {"Feet", L"bookbinding_shift_mm"}};
    for (const char *unit : {"Inches", "Millimeters", "Points", "Feet", "Yards"}) {
        JobTicketSetting ticket;
        param(ticket.getRootNode().get(), "units", str(unit));
        probe_.setDoubleToUnit(ticket.getParamAttrByAbsPath("/", "units"), items, 72, &store_);
        probe_.setDoubleToUnit(ticket.getParamAttrByAbsPath("/", "units"), items, -0.0, &store_);
    }
    probe_.setDoubleToUnit(JobTicketSetting::AttrValuePack(), items, 72, &store_);
    EXPECT_EQ(seen, (std::vector<std::wstring>{
                        L"bookbinding_shift_inch=100", L"bookbinding_shift_inch=0",
                        L"bookbinding_shift_mm=25", L"bookbinding_shift_mm=0",
                        L"bookbinding_shift_point=72", L"bookbinding_shift_point=0"}));
}

TEST_F(SharedOperations, SpecialPagesAndTheCatchAll) {
    auto *page = range(4, 6, true);
    const JobObjectTree::TreeNodeWkPtr handle = objects("/job-page-ranges").front();
    setImportSpecialPagesSettingNIMBIC(&store_, E_SP_EXCEPTION, handle, "page-range-pages",
                                       {{L"rotation", L"degree_90"}, {L"duplex", L"on"}});
    EXPECT_EQ(store_.getAmountOfSpecialPagesSettings(E_SP_EXCEPTION), 1);
    EXPECT_EQ(store_.getSpecialPagesSetIndex(E_SP_EXCEPTION, L"5-7"), 0);
    setImportSpecialPagesSettingNIMBIC(&store_, E_SP_EXCEPTION, handle, "no-range", L"duplex", L"on");
    setImportSpecialPagesSettingNIMBIC(&store_, E_SP_EXCEPTION, JobObjectTree::TreeNodeWkPtr(),
                                       "page-range-pages", L"duplex", L"on");
    EXPECT_EQ(store_.getAmountOfSpecialPagesSettings(E_SP_EXCEPTION), 1);
    (void)page;

    EXPECT_FALSE(probe_.failed());
    testing::internal::CaptureStderr();
    probe_.fail();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(probe_.failed());
    EXPECT_NE(log.find("[2002]"), std::string::npos) << log;
    EXPECT_NE(log.find("Probe"), std::string::npos) << log;
}

TEST(ImportPipeline, StepsAndFailures) {
    const char *names[] = {"JT2PSDConverterJobSetup",     "JT2PSDConverterLayout",
                           "JT2PSDConverterFinishing",    "JT2PSDConverterColor",
                           "JT2PSDConverterPrintQualitry", "JT2PSDConverterSeparation",
                           "JT2PSDConverterMark",         "JT2PSDConverterTrimSize",
                           "JT2PSDConverterMediaCatalog", "JT2PSDConverterInsertion",
                           "JT2PSDConverterPaper",        "JT2PSDConverterException"};
    const auto &steps = JobTicketImporter::importSteps();
    ASSERT_EQ(steps.size(), 12u);
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_STREQ(steps[i].converter, names[i]);
    // Every step has its converter.
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_NE(steps[i].create, nullptr) << steps[i].converter;

    // A text that is no ticket: the store was cleared, the call throws, and
    // no earlier file's layout is left for the converters.
    JT2PSDConverter::m_orientation = L"landscape";
    JT2PSDConverter::m_common_nup = 4;
    JobTicketImportSetting store;
    store.setImportItemSettingNimbic(L"job_name", L"earlier");
    nimbic_test::TempTicket notJdf("no ticket");
    JobTicketImporter importer(L"");
    try {
        importer.importJdfSetting(notJdf.wide().c_str(), &store, L"", nullptr, L"");
        ADD_FAILURE() << "no exception";
    } catch (const std::domain_error &e) {
        EXPECT_STREQ(e.what(), "JobTicketSetting: Constructing the JobObject tree failed.");
    }
    wchar_t buffer[JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
    EXPECT_FALSE(store.getImportItemSetting(L"job_name", buffer));
    EXPECT_EQ(JT2PSDConverter::m_orientation, L"");
    EXPECT_EQ(JT2PSDConverter::m_common_nup, 0);
    EXPECT_THROW(importer.importJdfSetting(L"/nonexistent.jdf", &store, nullptr, nullptr, nullptr),
                 std::domain_error);

    nimbic_test::TicketBuilder ticket;
    const nimbic_test::Imported clean = nimbic_test::importText(ticket.jdf());
    EXPECT_TRUE(clean.result) << clean.failure;
    EXPECT_EQ(JT2PSDConverter::m_orientation, L"portrait");
    EXPECT_EQ(JT2PSDConverter::m_common_nup, 1);
    // In the converters' order: job setup (the writer always writes the
    // copies), then layout, finishing, colour, print quality and paper (a
    // job without media).
    EXPECT_EQ(clean.items, (std::vector<std::string>{"use_authentication=off", "copies_type=off",
                                                     "numcopies=1", "page_range_set=printall",
                                                     "layouttype=standard", "n_up=1up",
                                                     // finishing
                                                     "finishingtype=standard", "applyfinishingper=job",
                                                     "shift_sameforbothsides=off",
                                                     // colour
                                                     "padc_cmykprofile_all=printer_setting",
                                                     "padc_rgbprofile_all=printer_setting",
                                                     "padc_grayprofile_all=printer_setting",
                                                     "padc_printerprofile_all=printer_setting",
                                                     "padc_grayreproduction_samesettingforallobject=on",
                                                     "spot_color_match=printer_setting",
                                                     "referenceprofile=printer_setting",
                                                     "plate_separation_cyan=off", "plate_separation_magenta=off",
                                                     "plate_separation_yellow=off", "plate_separation_black=off",
                                                     "plate_separation_5st=off", "use_special_toner=off",
                                                     // print quality
                                                     "bk_overprint=printer_setting", "halftone=printer_setting",
                                                     // paper
                                                     "inputtray_type=manual",
                                                     "paper_weight_printer_setting=printer_setting",
                                                     "printsize=same_as_document_size"}));
    ASSERT_EQ(clean.records.size(), 1u);
    EXPECT_EQ(clean.records.front().attribute, "Create");
    EXPECT_EQ(clean.records.front().modificationType, 1);
}

} // namespace
