// The export road of the print dialog: a magnification list, a settings
// store filled from a few dialog settings of every area (layout, paper,
// finishing, colour, quality, trimming, marks, output, an exception page,
// an insertion and two chapters), the job ticket generated from it, and
// what libsheaf reads back from the file. Beside the ticket it lists what
// it handed over (example-settings.sent) for the import example.
#include <Job.h>
#include <JobTicketImportSetting.h>
#include <MagnificationMap.h>
#include <SpecialPagesType.h>
#include <StringUtl.h>
#include <platform/atomic_file.h>
#include <sheaf.h>

#include "example_support.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

const char kUsage[] =
    "usage: settings_example [--summary] [file]\n"
    "Puts a few dialog settings of every area into a settings store, generates\n"
    "the job ticket from it into file, reads the file back through libsheaf and\n"
    "prints what it read. Beside the ticket it writes the list of the settings\n"
    "it handed over (file's name with .sent in place of its extension), which\n"
    "import_example compares with what comes back; a file whose extension is\n"
    ".sent is refused, as its list would replace it.\n"
    "  --summary   one line on what was read back in place of the whole listing\n"
    "  file        the job ticket written (default: example-settings.jdf in the\n"
    "              build's run folder, build/run beside build/examples/settings_example)\n"
    "  -h, --help  this text\n";

using nimbic_engine::JobTicketImportSetting;

using example_support::narrow;

struct Setting {
    const wchar_t *item;
    const wchar_t *value;
};

// The dialog's settings, by their dialog item names.
const Setting kJobSettings[] = {
    {L"layouttype", L"standard"},
    {L"layout", L"2pagepersheet"},
    {L"pageorder", L"lefttoright"},
    {L"orientation", L"portrait"},
    {L"standardpages_paperselectiontype", L"manual"},
    {L"standardpages_inputtray", L"tray3"},
    {L"standardpages_mediatype", L"plain"},
    {L"printsize", L"a4"},
    {L"standardpages_mediaweight_type", L"usersetting"},
    {L"standardpages_mediaweight", L"80"},
    {L"staple", L"2atleft"},
    {L"color_setting", L"color"},
    {L"phf_print", L"on"},
    {L"phf_text_topcenter", L"Quarterly report"},
    {L"phf_color", L"blue"},
    {L"phf_fontsize", L"12"},
    {L"advancedcolor_renderintent", L"saturation"},
    {L"text_grayreproduction", L"kblack"},
    {L"totalamountcontrolratio_text", L"high"},
    {L"useedgeenhancement", L"on"},
    {L"trimming", L"on"},
    {L"trimming_measurement_unit", L"mm"},
    {L"trimming_cutedge_mm", L"105"},
    {L"cropmarks_center", L"on"},
    {L"cropmarks_center_printmode", L"bothsides"},
    {L"joboffset", L"shift"},
};

// The rest of the dialog's settings at their defaults: the dialog hands over
// every item it has.
const Setting kDefaults[] = {
    {L"duplex", L"off"},
    {L"singleside_opendirection", L"front_longedge"},
    {L"printingframe", L"cell"},
    {L"customcellsize_measurement_unit", L"mm"},
    {L"finishingtype", L"standard"},
    {L"applyfinishingper", L"job"},
    {L"punch", L"off"},
    {L"fold", L"off"},
    {L"trimming", L"off"},
    {L"joboffset", L"off"},
    {L"outputtray", L"finisheruppertray"},
    {L"collate", L"on"},
    {L"reverseorder", L"off"},
    {L"faceup", L"off"},
    {L"adjustimgpos_measurement_unit", L"mm"},
    {L"advancedcolor_blackprocessing", L"printersetting"},
    {L"blackoverprint", L"printersetting"},
    {L"maxcolorplanedensity", L"off"},
    {L"fusersetting", L"standard"},
    {L"padvancedcolor_cmyk_inputprofile", L"printersetting"},
    {L"printcolorbar", L"off"},
    {L"padvancedcolor_gray_inputprofile", L"printersetting"},
    {L"jobtype", L"normalprint"},
    {L"advancedcolor_usesubstitutecolor", L"off"},
    {L"useapplicationcopies", L"off"},
    {L"copies_enhanced", L"1"},
    {L"printpagerange_type", L"printall"},
    {L"grayreproduction_samesettingforallobject", L"on"},
    {L"text_grayreproduction", L"cmyk"},
    {L"padvancedcolor_rgb_inputprofile", L"printersetting"},
    {L"advancedcolor_renderintent", L"perceptual"},
    {L"advancedcolor_spotcolormatching", L"printersetting"},
    {L"totalamountcontrolratio_sameforallobject", L"on"},
    {L"totalamountcontrolratio_text", L"off"},
    {L"pwmk_print", L"printerdefault"},
    {L"padvancedcolor_outputprofile", L"printersetting"},
    {L"useedgeenhancement", L"off"},
    {L"usethinlineenhancement", L"off"},
    {L"padvancedcolor_referenceprofile", L"printersetting"},
    {L"insertjobseparationsheet", L"off"},
    {L"insertseparationsheet", L"off"},
    {L"sampleprint", L"off"},
    {L"bannerpageprint", L"off"},
    {L"userauthentication", L"off"},
    {L"cropmarks", L"off"},
    {L"cropmarks_style", L"roman"},
    {L"cropmarks_center", L"off"},
    {L"cropmarks_center_style", L"withcircle"},
    {L"reduceenlarge", L"fittoprintsize"},
    {L"shiftimage", L"off"},
    {L"rotated", L"off"},
    {L"usecustomcellsize", L"off"},
    {L"cropmarks_measurement_unit", L"mm"},
};

// Page 3 printed in black and white on A4.
const Setting kExceptionPage[] = {
    {L"psp_exception_pagerange_start", L"3"},          {L"psp_exception_pagerange_end", L"3"},
    {L"sp_exception_color_setting", L"blackandwhite"}, {L"sp_exception_printsize", L"a4"},
    {L"psp_exception_paperselectiontype", L"manual"},  {L"psp_exception_rotated", L"off"},
};

// Two chapters, the second one to the end of the document.
const Setting kChapter1[] = {
    {L"psp_chapter_pagerange_start", L"1"},
    {L"psp_chapter_pagerange_end", L"4"},
};
const Setting kChapter2[] = {
    {L"psp_chapter_pagerange_start", L"5"},
    {L"psp_chapter_pagerange_end", L""},
};

// A sheet inserted before page 5.
const Setting kInsertion[] = {
    {L"psp_insert_pageposition_value", L"5"},
    {L"psp_insert_pageposition_beforeorafter", L"insert_beforepage"},
    {L"psp_insert_insertsheets", L"1"},
    {L"psp_insert_paperselectiontype", L"manual"},
};

// What the dialog handed over, for the import example to compare with what
// comes back: "job" item value, or "page" kind number item value, one a
// line, tab-separated.
std::string sentList;

void noteSent(const std::string &line) {
    sentList += line + "\n";
}

template <std::size_t N>
void addPage(JobTicketImportSetting &store, nimbic_engine::E_SPECIAL_PAGES_TYPE kind,
             unsigned int number, const Setting (&page)[N]) {
    // The dialog hands over every item of a page: what was chosen, and the
    // kind's defaults for the rest.
    JobTicketImportSetting::ItemMap items;
    JobTicketImportSetting::getDefaultMap(kind, items);
    for (const Setting &s : page) {
        items[s.item] = s.value;
        noteSent("page\t" + std::to_string(kind) + "\t" + std::to_string(number) + "\t" +
                 narrow(s.item) + "\t" + narrow(s.value));
    }
    for (const auto &item : items)
        store.setExportSpecialPageItemSetting(kind, number, item.first.c_str(),
                                              item.second.c_str());
    store.countUpSpecialSettingNumber(kind, number);
}

// The list of what was sent, beside the ticket: example-settings.sent.
bool writeSentList(const std::string &ticketPath) {
    const std::string path = example_support::sentListPath(ticketPath);
    std::string error;
    if (platform::writeFileAtomically(path, sentList, &error)) return true;
    std::fprintf(stderr, "settings_example: the list of the settings sent: %s\n", error.c_str());
    return false;
}

void printAttributes(sheaf_int_object_s *object, int indent);

// One attribute as "name value [value ...]"; objects by their type, with
// their own attributes below them.
void printAttribute(sheaf_int_attr_s *attr, int indent) {
    const std::string type = getValueType(attr);
    std::printf("%*s%-36s", indent, "", getName(attr));
    while (hasNextValue(attr)) {
        void *value = nextValue(attr);
        if (type == VT_INTEGER || type == VT_INTEGER_LIST)
            std::printf(" %d", *static_cast<int *>(value));
        else if (type == VT_DOUBLE)
            std::printf(" %g", *static_cast<double *>(value));
        else if (type == VT_STRING)
            std::printf(" \"%s\"", static_cast<const char *>(value));
        else if (type == VT_RANGE)
            std::printf(" %ld ~ %ld", getLower(static_cast<sheaf_int_range_s *>(value)),
                        getUpper(static_cast<sheaf_int_range_s *>(value)));
        else if (type == VT_OBJECT)
            std::printf(" [%s]", getObjectType(static_cast<sheaf_int_object_s *>(value)));
        else
            std::printf(" (%s)", type.c_str());
    }
    std::printf("\n");
    if (type != VT_OBJECT) return;
    resetIterator(attr);
    while (hasNextValue(attr))
        printAttributes(static_cast<sheaf_int_object_s *>(nextValue(attr)), indent + 2);
}

void printAttributes(sheaf_int_object_s *object, int indent) {
    sheaf_int_attr_s **set = nullptr;
    getSetAttributes(object, &set);
    for (sheaf_int_attr_s **a = set; a != nullptr && *a != nullptr; ++a)
        printAttribute(*a, indent);
    freeSetAttributesList(set);
}

void printObject(const char *title, sheaf_int_object_s *object) {
    std::printf("%s\n", title);
    printAttributes(object, 2);
}

} // namespace

int main(int argc, char **argv) {
    example_support::TicketArguments arguments;
    const int usage = example_support::ticketArguments(argc, argv, kUsage, toWideString, arguments);
    if (usage >= 0) return usage;
    // Refused before anything is written: the list would replace the ticket.
    if (example_support::sentListPath(arguments.path).empty()) {
        std::fprintf(stderr,
                     "settings_example: the ticket %s would be replaced by the list of the "
                     "settings sent: name it with another extension than .sent\n%s",
                     arguments.path.c_str(), kUsage);
        return example_support::kUsageStatus;
    }

    // Items whose values carry implied decimal digits, as the dialog lists them.
    nimbic_engine::MagnificationMap::getInstance(
        L"copies:0;booklet_creepoffset_mm:1;trimming_cutedge_mm:1;");
    JobTicketImportSetting store;
    for (const Setting &s : kJobSettings) {
        store.setExportItemSetting(s.item, s.value);
        noteSent("job\t" + narrow(s.item) + "\t" + narrow(s.value));
    }
    for (const Setting &s : kDefaults)
        store.setExportItemSetting(s.item, s.value);
    addPage(store, nimbic_engine::E_SP_EXCEPTION, 1, kExceptionPage);
    addPage(store, nimbic_engine::E_SP_INSERTION, 1, kInsertion);
    addPage(store, nimbic_engine::E_SP_CHAPTER, 1, kChapter1);
    addPage(store, nimbic_engine::E_SP_CHAPTER, 2, kChapter2);

    nimbic_engine::Job job;
    // The export says only whether it wrote the ticket; a failed file call
    // leaves its reason in errno.
    errno = 0;
    if (!job.generateJobTicket(&store, arguments.widePath, L"", L"example driver", L"1.0.0", L"",
                               L"", false)) {
        std::fprintf(stderr, "settings_example: cannot write the job ticket %s: %s\n",
                     arguments.path.c_str(),
                     errno != 0 ? std::strerror(errno) : "the ticket was not generated");
        return 1;
    }
    std::printf("wrote %s\n", arguments.path.c_str());
    const bool listed = writeSentList(arguments.path);

    sheaf_int_object_s *ticket = nullptr;
    errno = 0;
    const parser_result_s r = newJobTicketInfoFromURL(&ticket, arguments.path.c_str());
    if (r.code != SHEAF_OK) {
        std::fprintf(stderr, "settings_example: cannot read %s: %s at line %d, column %d\n",
                     arguments.path.c_str(), example_support::sheafReason(r.code).c_str(), r.line,
                     r.column);
        return 1;
    }
    std::printf("read %s\n", arguments.path.c_str());
    sheaf_int_object_s *jobObject = getJob(ticket);
    if (arguments.summary) {
        sheaf_int_attr_s **set = nullptr;
        getSetAttributes(jobObject, &set);
        int count = 0;
        for (sheaf_int_attr_s **a = set; a != nullptr && *a != nullptr; ++a)
            ++count;
        freeSetAttributesList(set);
        std::printf("the job reads back with %d attributes\n", count);
    } else {
        printObject("job", jobObject);
        for (sheaf_int_object_s **d = getDocuments(jobObject); d != nullptr && *d != nullptr; ++d)
            printObject("document", *d);
    }
    destroy(ticket);
    return listed ? 0 : 1;
}
