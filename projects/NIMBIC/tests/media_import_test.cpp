#include "ImportItemSurveillant.h"
#include "JT2PSDConverterMediaCatalog.h"
#include "JT2PSDConverterPaper.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::E_SP_BACKCOVER;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::E_SP_FRONTCOVER;
using nimbic_engine::E_SP_INSERTION;
using nimbic_engine::E_SP_TABSTOCK;
using nimbic_engine::JT2PSDConverterMediaCatalog;
using nimbic_engine::JT2PSDConverterPaper;
typedef ConverterCase Case;

ObjectNode *sheet(ObjectNode *root, std::int64_t lower, std::int64_t upper, int content, int position) {
    ObjectNode *node = object(root, "job-insert-sheets");
    pages(node, "insert-sheet-pages", lower, upper);
    number(node, "insert-sheet-content", content);
    number(node, "insert-sheet-position", position);
    return node;
}

ObjectNode *media(ObjectNode *owner, const char *child, const char *id) {
    ObjectNode *node = object(owner, child);
    if (id != nullptr) text(node, "media-id", id);
    return node;
}

ObjectNode *range(ObjectNode *root, std::int64_t lower, std::int64_t upper) {
    ObjectNode *node = object(root, "job-page-ranges");
    pages(node, "page-range-pages", lower, upper);
    return node;
}

ObjectNode *separator(ObjectNode *root, int type) {
    ObjectNode *node = object(root, "job-separator-sheets");
    number(node, "separator-sheet-type", type);
    return node;
}

ObjectNode *binding(ObjectNode *root, int type) {
    ObjectNode *node = object(root, "job-binding");
    number(node, "binding-type", type);
    return node;
}

ObjectNode *sized(ObjectNode *owner, const char *child, double width, double height) {
    ObjectNode *node = object(owner, child);
    length(node, "media-x-dimension", width);
    length(node, "media-y-dimension", height);
    return node;
}

ObjectNode *custom(ObjectNode *medium, const char *units) {
    number(medium, "media-operator-intervention-for-custom-dimension", 1);
    text(medium, "media-units", units);
    return medium;
}

TEST(MediaCatalogImport, NamesOfEveryUse) {
    const Case cases[] = {
        // The fixture narrows each wide character to its low byte.
        {"job name unchanged", [](ObjectNode *r) { media(r, "job-media", "Heavy A4 \xc3\xa4"); },
         {"mediacatalog_name=Heavy A4 \xe4"}, {}},
        {"job medium without name", [](ObjectNode *r) { media(r, "job-media", nullptr); }, {}, {}},
        {"insert", [](ObjectNode *r) { media(sheet(r, 4, 4, 0, 1), "insert-sheet-media", "Blue"); }, {},
         {"1: insert_input_mediacatalog_name=Blue"}, {{E_SP_INSERTION, L"5-5"}}},
        {"tab stock",
         [](ObjectNode *r) {
             ObjectNode *s = sheet(r, 4, 4, 0, 1);
             object(s, "insert-sheet-marks");
             media(s, "insert-sheet-media", "Blue");
         },
         {}, {"5: insert_input_mediacatalog_name=Blue"}, {{E_SP_TABSTOCK, L"5-5"}}},
        {"back cover insert",
         [](ObjectNode *r) { media(sheet(r, -1, -1, 3, 1), "insert-sheet-media", "Back"); }, {},
         {"4: back_cover_input_mediacatalog_name=Back"}, {{E_SP_BACKCOVER, L"-1--1"}}},
        {"front cover insert",
         [](ObjectNode *r) { media(sheet(r, 0, 0, 3, 2), "insert-sheet-media", "Front"); }, {},
         {"3: front_cover_input_mediacatalog_name=Front"}, {{E_SP_FRONTCOVER, L"1-1"}}},
        {"booklet cover",
         [](ObjectNode *r) {
             media(sheet(r, 0, 0, 3, 2), "insert-sheet-media", "Booklet");
             text(r, "job-number-up-distribution", "Saddle");
         },
         {"bookbinding_cover_input_mediacatalog_name=Booklet"}, {}},
        {"two slip sheets",
         [](ObjectNode *r) {
             media(sheet(r, 1, 1, 2, 1), "insert-sheet-media", "A");
             media(sheet(r, 3, 3, 1, 1), "insert-sheet-media", "B");
         },
         {"_slipsheet1_slip_input_mediacatalog_name=A", "_slipsheet1_slip_input_mediacatalog_name=B"}, {}},
        {"exception ranges",
         [](ObjectNode *r) {
             media(range(r, 0, 1), "page-range-media", "A");
             media(range(r, 3, 4), "page-range-media", "B");
             media(range(r, 6, 7), "page-range-media", nullptr);
         },
         {}, {"0: exception_input_mediacatalog_name=A", "0: exception_input_mediacatalog_name=B"},
         {{E_SP_EXCEPTION, L"1-2"}, {E_SP_EXCEPTION, L"4-5"}}},
        {"back cover range", [](ObjectNode *r) { media(range(r, -2, -1), "page-range-media", "Back"); },
         {}, {"4: back_cover_input_mediacatalog_name=Back"}, {{E_SP_BACKCOVER, L"-2--1"}}},
        {"separators",
         [](ObjectNode *r) {
             media(separator(r, 3), "separator-sheet-media", "Gray");
             media(separator(r, 0), "separator-sheet-media", "None");
             separator(r, 2);
             media(separator(r, 1), "separator-sheet-media", "Job");
         },
         {"separation_percopy_input_mediacatalog_name=Gray", "separation_perjob_input_mediacatalog_name=Job"},
         {}},
        {"perfect binding", [](ObjectNode *r) { media(binding(r, 2), "binding-media", "Cover"); },
         {"perfectbinding_input_mediacatalog_name=Cover"}, {}},
        {"other binding", [](ObjectNode *r) { media(binding(r, 1), "binding-media", "Cover"); }, {}, {}},
        {"a failing step keeps the earlier names",
         [](ObjectNode *r) {
             media(r, "job-media", "Plain");
             text(object(r, "job-insert-sheets"), "insert-sheet-content", "three");
             media(separator(r, 3), "separator-sheet-media", "Gray");
         },
         {"mediacatalog_name=Plain"}, {}, {}, "JT2PSDConverterMediaCatalog"},
        {"nothing", [](ObjectNode *) {}, {}, {}, {}, ""},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterMediaCatalog>(c);
}

const char kCustomType[] = "velacrest:CustomMediaType_";
const Lines kManualJob = {"inputtray_type=manual", "paper_weight_printer_setting=printer_setting"};

// What a ticket without "job-media" stores, then what a use adds.
Lines withoutJobMedium(const Lines &more) {
    Lines out = {"inputtray_type=manual", "paper_weight_printer_setting=printer_setting",
                 "printsize=same_as_document_size"};
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

Lines use(const std::string &prefix, const char *type, const char *tray = "use_job_setting",
          const char *size = nullptr) {
    const std::string item = prefix + "_input_";
    Lines out = {item + "tray=" + tray, item + "mediatype=use_job_setting",
                 item + "paper_weight_setting=use_job_setting", item + "type=" + type};
    if (size != nullptr) out.push_back(item + "printsize=" + size);
    return out;
}

Lines operator+(Lines a, const Lines &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Lines job(const Lines &more) {
    Lines out = kManualJob;
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

ObjectNode *manual(ObjectNode *medium, const char *tray, const char *type) {
    if (tray != nullptr) text(medium, "media-input-tray-name", tray);
    if (type != nullptr) text(medium, "media-type-manual-mode", type);
    return medium;
}

TEST(PaperImport, JobPaper) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"catalog medium", [](ObjectNode *r) { manual(media(r, "job-media", "Plain"), "Tray-2", nullptr); },
         {"inputtray_type=papercatalog"}, {}},
        {"no job medium", [](ObjectNode *) {}, job({"printsize=same_as_document_size"}), {}, {}, ""},
        {"hand choice",
         [](ObjectNode *r) {
             length(manual(sized(r, "job-media", 595, 842), "Tray-2", "Glossy"), "media-weight", 105);
         },
         {"inputtray_type=manual", "standardpages_inputtray=tray2", "standardpages_mediatype=glossy",
          "paper_weight_printer_setting=usersetting", "paper_weight=105", "printsize=a4"}, {}},
        {"unknown tray and type",
         [](ObjectNode *r) { manual(object(r, "job-media"), "Tray-9", "Velvet"); },
         {"inputtray_type=manual", "standardpages_inputtray=Tray not found",
          "standardpages_mediatype=Media not found.", "paper_weight_printer_setting=printer_setting",
          "printsize=same_as_document_size"}, {}},
        {"within tolerance", [](ObjectNode *r) { sized(r, "job-media", 594.5, 841.5); },
         job({"printsize=a4"}), {}},
        {"turned standard size", [](ObjectNode *r) { sized(r, "job-media", 841.5, 594.5); },
         job({"printsize=unknown paper size"}), {}},
        {"custom size", [](ObjectNode *r) { custom(sized(r, "job-media", 300, 400), "Millimeters"); },
         job({"printsize=custompapersize", "custompapersize_width_point=300",
              "custompapersize_length_point=400", "custompapersize_unit=mm"}), {}},
        {"custom size in inches", [](ObjectNode *r) { custom(sized(r, "job-media", 300, 400), "Inches"); },
         job({"printsize=custompapersize", "custompapersize_width_point=300",
              "custompapersize_length_point=400", "custompapersize_unit=inch"}), {}},
        {"unknown size without the custom flag",
         [](ObjectNode *r) { text(sized(r, "job-media", 300, 400), "media-units", "Millimeters"); },
         job({"printsize=unknown paper size"}), {}},
        {"custom tab stock",
         [](ObjectNode *r) { manual(custom(sized(r, "job-media", 300, 400), "Points"), nullptr, "TabStock"); },
         {"inputtray_type=manual", "standardpages_mediatype=tabstock",
          "paper_weight_printer_setting=printer_setting", "printsize=custompapersize",
          "custompapersize_width_point=264", "custompapersize_length_point=400", "custompapersize_unit=point"}, {}},
        {"standard tab stock leaves the custom width alone",
         [](ObjectNode *r) { manual(sized(r, "job-media", 631, 842), nullptr, "TabStock"); },
         {"inputtray_type=manual", "standardpages_mediatype=tabstock",
          "paper_weight_printer_setting=printer_setting", "printsize=a4"}, {}},
        {"named custom type",
         [](ObjectNode *r) { manual(object(r, "job-media"), nullptr, "velacrest:CustomMediaType_Linen"); },
         {"inputtray_type=manual", "standardpages_mediatype=userdefined", "custom_mediatype=Linen",
          "paper_weight_printer_setting=printer_setting", "printsize=same_as_document_size"}, {}},
        {"bare custom prefix",
         [](ObjectNode *r) { manual(object(r, "job-media"), nullptr, kCustomType); },
         {"inputtray_type=manual", "standardpages_mediatype=Media not found.",
          "paper_weight_printer_setting=printer_setting", "printsize=same_as_document_size"}, {}},
        {"a text weight loses the job paper",
         [](ObjectNode *r) { text(manual(object(r, "job-media"), "Tray-1", nullptr), "media-weight", "heavy"); },
         {}, {}, {}, "JT2PSDConverterPaper"},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterPaper>(c);
}

TEST(PaperImport, MediaUses) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"exception by hand",
         [](ObjectNode *r) {
             ObjectNode *m = manual(sized(range(r, 0, 1), "page-range-media", 595, 842), "Tray-1", "Glossy");
             length(m, "media-weight", 90);
         },
         withoutJobMedium({}),
         {"0: exception_input_tray=tray1 exception_input_mediatype=glossy exception_input_paper_weight=90 "
          "exception_input_paper_weight_setting=usersetting exception_input_printsize=a4"},
         {{E_SP_EXCEPTION, L"1-2"}}},
        {"exception from the catalog",
         [](ObjectNode *r) { manual(media(range(r, 0, 1), "page-range-media", "Plain"), "Tray-1", nullptr); },
         withoutJobMedium({}), {"0: exception_input_type=papercatalog"}, {{E_SP_EXCEPTION, L"1-2"}}},
        {"custom type insert",
         [](ObjectNode *r) {
             manual(object(sheet(r, 4, 4, 0, 1), "insert-sheet-media"), nullptr,
                    "velacrest:CustomMediaType_Linen");
         },
         withoutJobMedium({"custom_mediatype=Linen"}), {"1: insert_input_mediatype=userdefined"},
         {{E_SP_INSERTION, L"5-5"}}},
        {"tab stock and a separator of type 0",
         [](ObjectNode *r) {
             ObjectNode *s = sheet(r, 2, 2, 0, 1);
             object(s, "insert-sheet-marks");
             manual(object(s, "insert-sheet-media"), "Tray-1", nullptr);
             manual(object(separator(r, 0), "separator-sheet-media"), "Tray-1", nullptr);
         },
         withoutJobMedium({}), {}},
        {"two separators per job",
         [](ObjectNode *r) {
             manual(object(separator(r, 2), "separator-sheet-media"), "Tray-1", nullptr);
             manual(object(separator(r, 1), "separator-sheet-media"), "Tray-2", nullptr);
             media(separator(r, 3), "separator-sheet-media", "Gray");
         },
         withoutJobMedium(use("separation_perjob", "manual", "tray1", "use_job_setting") +
                          use("separation_perjob", "manual", "tray2", "use_job_setting") +
                          use("separation_percopy", "papercatalog")), {}},
        {"slip sheet and booklet cover",
         [](ObjectNode *r) {
             manual(object(sheet(r, 1, 1, 2, 1), "insert-sheet-media"), "InsertTray-1", nullptr);
             media(sheet(r, 0, 0, 3, 2), "insert-sheet-media", "Cover");
             text(r, "job-number-up-distribution", "Saddle");
         },
         withoutJobMedium(use("_slipsheet1_slip", "manual", "inserter_upper", "use_job_setting") +
                          use("bookbinding_cover", "papercatalog")), {}},
        {"binding of another type", [](ObjectNode *r) { media(binding(r, 1), "binding-media", "Cover"); },
         withoutJobMedium(use("perfectbinding", "papercatalog")), {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterPaper>(c);
}

// Building the rules needs no magnification list; only a number to scale
// does. Alone in its process (as the test runner starts it), no list exists.
TEST(PaperImport, WithoutMagnificationList) {
    checkConversion<JT2PSDConverterPaper>(
        {"tray, type and size",
         [](ObjectNode *r) {
             manual(sized(r, "job-media", 595, 842), "Tray-1", "Glossy");
             manual(sized(sheet(r, 4, 4, 0, 1), "insert-sheet-media", 595, 842), "Tray-2", nullptr);
         },
         {"inputtray_type=manual", "standardpages_inputtray=tray1", "standardpages_mediatype=glossy",
          "paper_weight_printer_setting=printer_setting", "printsize=a4"},
         {"1: insert_input_tray=tray2 insert_input_printsize=a4"}, {}, ""});
}

std::wstring errorItems(nimbic_engine::JobTicketImportSetting &store) {
    int length = 0;
    store.getErrorPsdItemString(nullptr, length);
    if (length < 1) return L"";
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    store.getErrorPsdItemString(&text[0], length);
    text.resize(static_cast<std::size_t>(length) - 1);
    return text;
}

// The whole import: the catalog name and the paper of a job medium, and
// the store's check of the name against the dialog's catalog.
TEST(MediaImport, CatalogNamesAreCheckedAfterTheConverters) {
    const struct {
        const char *name;
        const wchar_t *selection; // the dialog's paper selection after the check
        const wchar_t *errors;
    } cases[] = {
        {"Plain", L"mediacatalog", L""},
        {"Gone", L"manual", L"[\"standardpages_paperselectiontype\"]"},
    };
    for (const auto &c : cases) {
        TicketBuilder ticket;
        sheaf_int_object_s *medium = nullptr;
        ASSERT_EQ(newMedia(&medium, nullptr), 0);
        ASSERT_EQ(setStringAttribute(medium, "media-id", c.name), 0);
        ticket.object("job-media", medium);
        TempTicket file(ticket.jdf());
        nimbic_engine::JobTicketImportSetting store;
        std::vector<std::string> items;
        store.setObserver(new ItemRecorder(&items));
        nimbic_engine::JobTicketImporter importer(L"");
        importer.importJdfSetting(file.wide().c_str(), &store, L"", nullptr, L"[\"Plain\"]");
        const std::string name = std::string("mediacatalog_name=") + c.name;
        EXPECT_NE(std::find(items.begin(), items.end(), name), items.end()) << c.name;
        EXPECT_NE(std::find(items.begin(), items.end(), "inputtray_type=papercatalog"), items.end())
            << c.name;
        wchar_t value[nimbic_engine::JobTicketImportSetting::VALUE_BUFFER_SIZE] = {};
        EXPECT_TRUE(store.getImportItemSetting(L"standardpages_paperselectiontype", value)) << c.name;
        EXPECT_EQ(std::wstring(value), c.selection) << c.name;
        EXPECT_EQ(errorItems(store), c.errors) << c.name;
    }
}

} // namespace
