// The NIMBIC and PSD item vocabularies: texts, naming rules with their
// exceptions, the numbers of items and constants, and what libnimbic exports.
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "vocabulary_manifest.h"

namespace {

namespace nimbic = varnholt_driver::nimbic;
namespace psd = varnholt_driver::psd;

using Vocabulary = std::vector<const VocabularyConstant *>;

// Collects pointers to the manifest rows in manifest order. The rows are static arrays, so the
// pointers stay valid for the whole run. Rows without an address are included, and whoever
// dereferences constant must check it for null first.
Vocabulary vocabularyOf(const VocabularyConstant *begin, const VocabularyConstant *end) {
    Vocabulary vocabulary;
    for (const VocabularyConstant *c = begin; c != end; ++c) {
        vocabulary.push_back(c);
    }
    return vocabulary;
}

// Built on the first call and shared from then on. It has to return this one object by reference:
// several tests compare its address to tell which of the two vocabularies a table row refers to,
// and a copy would break that.
const Vocabulary &nimbicVocabulary() {
    static const Vocabulary vocabulary =
        vocabularyOf(std::begin(kNimbicVocabulary), std::end(kNimbicVocabulary));
    return vocabulary;
}

const Vocabulary &psdVocabulary() {
    static const Vocabulary vocabulary =
        vocabularyOf(std::begin(kPsdVocabulary), std::end(kPsdVocabulary));
    return vocabulary;
}

// Each item has one member called itemname that holds the name of the item itself; the other
// members are its values and special texts. Most counts and rules below treat the two apart.
bool isItemName(const VocabularyConstant *c) {
    return std::strcmp(c->member, "itemname") == 0;
}

// Converts character by character without any encoding, so it keeps the text only as long as that
// text is ASCII.
std::string narrow(const wchar_t *text) {
    return std::string(text, text + std::wcslen(text));
}

// The value and special members of every item, by item name.
std::map<std::string, Vocabulary> membersByItem(const Vocabulary &vocabulary) {
    std::map<std::string, Vocabulary> items;
    for (const VocabularyConstant *c : vocabulary) {
        // Looked up before the test for itemname, because operator[] creates the entry. An item
        // that has nothing but its name thus still appears, with an empty list, and the counts of
        // items and of items without values depend on that.
        Vocabulary &members = items[c->item];
        if (!isItemName(c)) {
            members.push_back(c);
        }
    }
    return items;
}

// Searches in order and returns the first match, or null when the item has no such member. It
// compares identifiers; itemHasText below compares texts.
const VocabularyConstant *find(const Vocabulary &vocabulary, const std::string &item,
                               const std::string &member) {
    for (const VocabularyConstant *c : vocabulary) {
        if (item == c->item && member == c->member) {
            return c;
        }
    }
    return nullptr;
}

// Leaves out the itemname row, so an item whose name equals the text does not count as having that
// value.
bool itemHasText(const Vocabulary &vocabulary, const std::string &item, const std::wstring &text) {
    return std::any_of(vocabulary.begin(), vocabulary.end(), [&](const VocabularyConstant *c) {
        return item == c->item && !isItemName(c) && text == c->text;
    });
}

// The PSD rule, from text to identifier.
std::string psdIdentifierByRule(const std::string &text) {
    // A digit cannot begin an identifier, so "12.6x18.5" first becomes "_12.6x18.5" and then, with
    // each point spelled out, "_12dot6x18dot5". An empty text is returned unchanged, since text[0]
    // is then the terminating null character. The cast is there because isdigit is undefined for
    // negative char values.
    std::string identifier = std::isdigit(static_cast<unsigned char>(text[0])) ? "_" + text : text;
    for (std::size_t at = identifier.find('.'); at != std::string::npos;
         at = identifier.find('.', at)) {
        // The replacement contains no point, so searching again from the same position moves on to
        // the next one and the loop ends.
        identifier.replace(at, 1, "dot");
    }
    return identifier;
}

// The NIMBIC rule, from identifier to text.
std::string nimbicTextByRule(const std::string &identifier) {
    const auto digit = [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; };
    // The underscore goes only when a digit follows it. "_speed" therefore keeps its underscore
    // under this rule, and its text "speed" has to be listed as an exception.
    std::string text = identifier.size() > 1 && identifier[0] == '_' && digit(identifier[1])
                           ? identifier.substr(1)
                           : identifier;
    for (std::size_t at = text.find("dot"); at != std::string::npos;
         at = text.find("dot", at + 1)) {
        // Takes "dot" for a decimal point only between two digits: "12dot6x18dot5" becomes
        // "12.6x18.5", while "150dotfinetext" stays as it is. The two bounds checks come first, so
        // that neither neighbour is read outside the string.
        if (at > 0 && at + 3 < text.size() && digit(text[at - 1]) && digit(text[at + 3])) {
            text.replace(at, 3, ".");
        }
    }
    return text;
}

// Refers to the exported object itself and not to a copy, so a comparison reads what the library
// holds. Naming the constant also means that the test no longer builds once the constant is gone.
struct TextCase {
    const std::wstring &constant;
    const char *name;
    const wchar_t *text;
};
// Takes the table by reference to an array so that its length is deduced, and reports the name of
// each row that fails without stopping at the first.
template <std::size_t N> void expectTexts(const TextCase (&cases)[N]) {
    for (const TextCase &row : cases) {
        EXPECT_EQ(row.constant, row.text) << row.name;
    }
}

// Builds the constant and its printed name from the same tokens, so the two cannot drift apart.
// The name has the form "nimbic::slipsheet::itemname", which the item name test also uses as a
// key.
#define TEXT_CASE(vocabulary, item, member, text)                                                  \
    { vocabulary::item::member, #vocabulary "::" #item "::" #member, text }

// ---------------------------------------------------------------- counts

TEST(NimbicVocabulary, HoldsItsStatedNumbers) {
    // The counts depend on each other: 790 item names and 2156 other members make 2946 rows.
    // Adding a constant changes the total, and adding an item changes the number of items as well.
    const auto items = membersByItem(nimbicVocabulary());
    const auto freeValued =
        std::count_if(items.begin(), items.end(), [](const auto &i) { return i.second.empty(); });
    EXPECT_EQ(items.size(), 790u);
    EXPECT_EQ(nimbicVocabulary().size(), 2946u);
    EXPECT_EQ(nimbicVocabulary().size() - items.size(), 2156u);
    EXPECT_EQ(freeValued, 448);
    for (const VocabularyConstant *c : nimbicVocabulary()) {
        // Unlike the PSD vocabulary, this one has no constants of internal linkage, so every row
        // must have an address.
        EXPECT_NE(c->constant, nullptr) << c->item << "::" << c->member << " is not exported";
    }
}

// Here 733 item names and 2014 other members make 2747 rows, of which 2744 have an address. The
// three that remain are checked by name at the end, so that one local constant cannot silently
// take the place of another.
TEST(PsdVocabulary, HoldsItsStatedNumbers) {
    const auto items = membersByItem(psdVocabulary());
    const auto withValues =
        std::count_if(items.begin(), items.end(), [](const auto &i) { return !i.second.empty(); });
    const auto exported =
        std::count_if(psdVocabulary().begin(), psdVocabulary().end(),
                      [](const VocabularyConstant *c) { return c->constant != nullptr; });
    std::size_t largest = 0;
    for (const auto &item : items) {
        // The largest item has 49 members without its name, the same number that the member test
        // below expects of printsize.
        largest = std::max(largest, item.second.size());
    }
    EXPECT_EQ(items.size(), 733u);
    EXPECT_EQ(withValues, 310);
    EXPECT_EQ(psdVocabulary().size(), 2747u);
    EXPECT_EQ(psdVocabulary().size() - items.size(), 2014u);
    EXPECT_EQ(exported, 2744);
    EXPECT_EQ(largest, 49u);

    std::set<std::string> local;
    for (const VocabularyConstant *c : psdVocabulary()) {
        if (c->constant == nullptr) {
            local.insert(std::string(c->item) + "::" + c->member);
        }
    }
    EXPECT_EQ(local, (std::set<std::string>{"advancedcolor_renderintent_line::printersetting",
                                            "sp_backcover_inputtray::autotrayselect",
                                            "sp_frontcover_inputtray::autotrayselect"}));
}

TEST(PsdVocabulary, CommonTextsRepeatAcrossItems) {
    const struct {
        const wchar_t *text;
        long items;
    } cases[] = {{L"off", 116}, {L"on", 94}, {L"jobsetting", 46}, {L"printersetting", 36}};
    for (const auto &row : cases) {
        // Counts rows, which equals the number of items with that text because no PSD item holds a
        // text twice; the uniqueness test below ensures that. Item names are left out.
        const auto n = std::count_if(
            psdVocabulary().begin(), psdVocabulary().end(), [&](const VocabularyConstant *c) {
                return !isItemName(c) && std::wcscmp(c->text, row.text) == 0;
            });
        EXPECT_EQ(n, row.items) << narrow(row.text);
    }
}

// ---------------------------------------------------------------- texts

TEST(Vocabulary, EveryConstantHoldsItsText) {
    // Compares the object in the library with the text in the manifest, which later tests rely on
    // when they read only the manifest. Rows with a null constant have no object to read here and
    // are skipped.
    for (const Vocabulary *vocabulary : {&nimbicVocabulary(), &psdVocabulary()}) {
        for (const VocabularyConstant *c : *vocabulary) {
            if (c->constant != nullptr) {
                EXPECT_EQ(*c->constant, c->text) << c->item << "::" << c->member;
            }
        }
    }
}

TEST(PsdVocabulary, TextsAreLowerCaseWordsUniqueWithinTheirItem) {
    for (const auto &item : membersByItem(psdVocabulary())) {
        std::set<std::wstring> seen;
        for (const VocabularyConstant *c : item.second) {
            const std::wstring text = c->text;
            EXPECT_FALSE(text.empty()) << item.first << "::" << c->member;
            // No character outside the allowed set may be found, so capitals, hyphens, spaces and
            // colons all fail. The NIMBIC texts are not held to this.
            EXPECT_EQ(text.find_first_not_of(L"abcdefghijklmnopqrstuvwxyz0123456789_."),
                      std::wstring::npos)
                << item.first << "::" << c->member;
            // The set is new for each item: a text may recur in other items but not within its
            // own. The second member of the insert result is false for a repeat.
            EXPECT_TRUE(seen.insert(text).second)
                << item.first << " has " << narrow(c->text) << " twice";
        }
    }
}

// Within one item only these members share a text, and the screen items
// hold a value equal to their own name.
TEST(Vocabulary, TextsSharedWithinAnItemAreTheListedOnes) {
    // What follows "::" is the shared text and not a member's identifier: "can_duplex::2" says
    // that two members of can_duplex hold "2". An entry without "::" is an item with a value equal
    // to its own name.
    const std::set<std::string> nimbicShared = {
        "can_duplex::2",          "hole_type::3",
        "mediacatalog_coated::2", "mediacatalog_coated_back::2",
        "screen_basic",           "screen_color",
        "screen_driveroptions",   "screen_edit",
        "screen_effects",         "screen_finishing",
        "screen_paper",           "screen_quality",
        "screen_special_page"};
    const std::set<std::string> psdShared = {"screen_color", "screen_driveroptions",
                                             "screen_finishing", "screen_paper",
                                             "screen_special_page"};
    const struct {
        const Vocabulary &vocabulary;
        const std::set<std::string> &expected;
    } cases[] = {{nimbicVocabulary(), nimbicShared}, {psdVocabulary(), psdShared}};
    for (const auto &row : cases) {
        std::set<std::string> shared;
        std::map<std::string, std::map<std::wstring, int>> texts;
        for (const VocabularyConstant *c : row.vocabulary) {
            // Item names are counted here along with the values, which is how a value equal to its
            // item's name is noticed. Testing for exactly 2 records a text once, at its second
            // appearance, however often it occurs after that.
            if (++texts[c->item][c->text] == 2) {
                const bool ownName = narrow(c->text) == c->item;
                shared.insert(ownName ? c->item : std::string(c->item) + "::" + narrow(c->text));
            }
        }
        EXPECT_EQ(shared, row.expected);
    }
}

// ---------------------------------------------------------------- item names

TEST(NimbicVocabulary, ItemNamesAreNamespaceNamesButForTheSlipSheet) {
    // The text of these item names is the namespace name with "_slipsheet1_" in front. Other code
    // must therefore use the constant and not the namespace name as the key of such an item.
    const TextCase prefixed[] = {
        TEXT_CASE(nimbic, slip_input_mediacatalog_name, itemname,
                  L"_slipsheet1_slip_input_mediacatalog_name"),
        TEXT_CASE(nimbic, slip_input_mediatype, itemname, L"_slipsheet1_slip_input_mediatype"),
        TEXT_CASE(nimbic, slip_input_paper_weight, itemname,
                  L"_slipsheet1_slip_input_paper_weight"),
        TEXT_CASE(nimbic, slip_input_paper_weight_setting, itemname,
                  L"_slipsheet1_slip_input_paper_weight_setting"),
        TEXT_CASE(nimbic, slip_input_printsize, itemname, L"_slipsheet1_slip_input_printsize"),
        TEXT_CASE(nimbic, slip_input_tray, itemname, L"_slipsheet1_slip_input_tray"),
        TEXT_CASE(nimbic, slip_input_type, itemname, L"_slipsheet1_slip_input_type"),
        TEXT_CASE(nimbic, slip_select_paper_list, itemname, L"_slipsheet1_slip_select_paper_list"),
        TEXT_CASE(nimbic, slip_select_paper_search_by_name, itemname,
                  L"_slipsheet1_slip_select_paper_search_by_name"),
        TEXT_CASE(nimbic, slipsheet, itemname, L"_slipsheet1_slipsheet"),
        TEXT_CASE(nimbic, slipsheet_print, itemname, L"_slipsheet1_slipsheet_print"),
    };
    std::set<std::string> expected;
    for (const TextCase &row : prefixed) {
        EXPECT_EQ(row.constant, row.text) << row.name;
        expected.insert(row.name);
    }
    std::set<std::string> differing;
    for (const VocabularyConstant *c : nimbicVocabulary()) {
        // Collects every item whose name differs from its namespace, in the same form as the row
        // names above. Comparing the two sets catches both an unlisted difference and a listed one
        // that no longer exists.
        if (isItemName(c) && narrow(c->text) != c->item) {
            differing.insert(std::string("nimbic::") + c->item + "::itemname");
        }
    }
    EXPECT_EQ(differing, expected);
    // These two names also begin with "slip" but carry no prefix, so the prefix cannot be derived
    // from the namespace name.
    EXPECT_EQ(nimbic::slip::itemname, L"slip");
    EXPECT_EQ(nimbic::slip_input_mediacatalog_width::itemname, L"slip_input_mediacatalog_width");
}

// No PSD item needs an exception. The loop compares columns of the manifest, and the last line
// reads one object from the library as well.
TEST(PsdVocabulary, EveryItemNameIsItsNamespaceName) {
    for (const VocabularyConstant *c : psdVocabulary()) {
        if (isItemName(c)) {
            EXPECT_EQ(narrow(c->text), c->item);
        }
    }
    EXPECT_EQ(psd::vh_booklettype::itemname, L"vh_booklettype");
}

// ---------------------------------------------------------------- PSD naming rule

TEST(PsdVocabulary, IdentifiersFollowTheRule) {
    // Examples of the rule from text to identifier, leading digits and decimal points included.
    // The last four hold texts that stand under a deviating identifier in another item, which
    // shows that the exceptions belong to the item and not to the text.
    const TextCase cases[] = {
        TEXT_CASE(psd, documentsize, _12dot6x18dot5, L"12.6x18.5"),
        TEXT_CASE(psd, printsize, _13x19dot2, L"13x19.2"),
        TEXT_CASE(psd, rotated, _90, L"90"),
        TEXT_CASE(psd, memory, _2560mb, L"2560mb"),
        TEXT_CASE(psd, resolution, _4800x1200, L"4800x1200"),
        TEXT_CASE(psd, phlftn_set, _175linefinetext, L"175linefinetext"),
        TEXT_CASE(psd, staple, off, L"off"),
        // The texts of the exceptions below, where the plain rule holds.
        TEXT_CASE(psd, psoutputoption, speed, L"speed"),
        TEXT_CASE(psd, printsize, sra3, L"sra3"),
        TEXT_CASE(psd, outputtray, printerdefault, L"printerdefault"),
        TEXT_CASE(psd, fold, off, L"off"),
    };
    expectTexts(cases);
}

// Keeps the item and the member apart, unlike TextCase, because the test below joins them without
// the vocabulary's name in front.
struct PsdException {
    const std::wstring &constant;
    const char *item;
    const char *member;
    const wchar_t *text;
};
#define PSD_EXCEPTION(item, member, text)                                                          \
    { psd::item::member, #item, #member, text }

// Every value whose identifier is not the one the rule gives its text.
const PsdException kPsdExceptions[] = {
    PSD_EXCEPTION(fold, fold_insidedoublegatefold, L"insidedoublegatefold"),
    PSD_EXCEPTION(fold, fold_insidehalffold, L"insidehalffold"),
    PSD_EXCEPTION(fold, fold_insidezigzagfold, L"insidezigzagfold"),
    PSD_EXCEPTION(fold, fold_leftorbottominsidedoublefold, L"leftorbottominsidedoublefold"),
    PSD_EXCEPTION(fold, fold_leftorbottominsidespiralfold, L"leftorbottominsidespiralfold"),
    PSD_EXCEPTION(fold, fold_leftorbottomoutsidedoublefold, L"leftorbottomoutsidedoublefold"),
    PSD_EXCEPTION(fold, fold_leftorbottomoutsidespiralfold, L"leftorbottomoutsidespiralfold"),
    PSD_EXCEPTION(fold, fold_outsidedoublegatefold, L"outsidedoublegatefold"),
    PSD_EXCEPTION(fold, fold_outsidehalffold, L"outsidehalffold"),
    PSD_EXCEPTION(fold, fold_outsidezigzagfold, L"outsidezigzagfold"),
    PSD_EXCEPTION(fold, fold_rightortopinsidedoublefold, L"rightortopinsidedoublefold"),
    PSD_EXCEPTION(fold, fold_rightortopinsidespiralfold, L"rightortopinsidespiralfold"),
    PSD_EXCEPTION(fold, fold_rightortopoutsidedoublefold, L"rightortopoutsidedoublefold"),
    PSD_EXCEPTION(fold, fold_rightortopoutsidespiralfold, L"rightortopoutsidespiralfold"),
    PSD_EXCEPTION(fold, fold_leftzfold, L"leftzfold"),
    PSD_EXCEPTION(fold, fold_rightzfold, L"rightzfold"),
    PSD_EXCEPTION(fold, fold_bottomzfold, L"bottomzfold"),
    PSD_EXCEPTION(ganguptype, _speed, L"speed"),
    PSD_EXCEPTION(ganguptype, _double, L"double"),
    PSD_EXCEPTION(padvancedcolor_rgb_inputprofile, dependexpert, L"dependonexpertsetting"),
    PSD_EXCEPTION(padvancedcolor_cmyk_inputprofile, dependexpert, L"dependonexpertsetting"),
    PSD_EXCEPTION(padvancedcolor_gray_inputprofile, dependexpert, L"dependonexpertsetting"),
    PSD_EXCEPTION(padvancedcolor_outputprofile, dependexpert, L"dependonexpertsetting"),
    PSD_EXCEPTION(phlftn_set, _fmscreen, L"fmscreen"),
    PSD_EXCEPTION(phlftn_set, _hybrid, L"hybrid"),
    PSD_EXCEPTION(phlftn_set, _interferencereduction, L"interferencereduction"),
    PSD_EXCEPTION(insertjobseparationsheet_printsize, SRA3, L"sra3"),
    PSD_EXCEPTION(insertjobseparationsheet_printsize, SRA4, L"sra4"),
    PSD_EXCEPTION(insertseparationsheet_printsize, SRA3, L"sra3"),
    PSD_EXCEPTION(insertseparationsheet_printsize, SRA4, L"sra4"),
    PSD_EXCEPTION(pwmk_print, off, L"printerdefault"),
};

// Checks the list in both directions: each listed constant must hold its text, and the rows that
// break the rule must be exactly the listed ones. A new constant with an irregular identifier has
// to be added to the list, and a listed one that becomes regular has to leave it.
TEST(PsdVocabulary, IdentifierExceptionsAreExactlyTheListedOnes) {
    std::set<std::string> listed;
    for (const PsdException &row : kPsdExceptions) {
        EXPECT_EQ(row.constant, row.text) << row.item << "::" << row.member;
        listed.insert(std::string(row.item) + "::" + row.member);
    }
    // A set drops duplicates, so this size also shows that no row is listed twice.
    EXPECT_EQ(listed.size(), 31u);

    std::set<std::string> deviating;
    for (const VocabularyConstant *c : psdVocabulary()) {
        // For the text "sra3" the rule gives sra3, so a member called SRA3 deviates while
        // printsize::sra3 does not. Item names are left out, since their member is always called
        // itemname.
        if (!isItemName(c) && psdIdentifierByRule(narrow(c->text)) != c->member) {
            deviating.insert(std::string(c->item) + "::" + c->member);
        }
    }
    EXPECT_EQ(deviating, listed);
    EXPECT_EQ(find(psdVocabulary(), "pwmk_print", "on")->text, std::wstring(L"on"));
    // The member called off in this item holds "printerdefault", so no value of the item reads
    // "off". Code that looks for that text will not find it here.
    EXPECT_FALSE(itemHasText(psdVocabulary(), "pwmk_print", L"off"));
}

// ---------------------------------------------------------------- NIMBIC naming rule

TEST(NimbicVocabulary, TextsFollowTheRuleAndItsListedExceptions) {
    // Samples of the rule and of each kind of exception, read from the library. The same
    // identifier can differ by item: documentsize::_11x15 holds "11x15", but printsize::_11x15
    // keeps the underscore and holds "_11x15". A text must therefore not be worked out from its
    // identifier alone.
    const TextCase cases[] = {
        // The rule.
        TEXT_CASE(nimbic, documentsize, _11x17, L"11x17"),
        TEXT_CASE(nimbic, documentsize, _12dot6x18dot5, L"12.6x18.5"),
        TEXT_CASE(nimbic, memory, _24gb, L"24gb"),
        TEXT_CASE(nimbic, controllerplatformtype, _1, L"1"),
        TEXT_CASE(nimbic, documentsize, a3, L"a3"),
        TEXT_CASE(nimbic, documentsize, _11x15, L"11x15"),
        TEXT_CASE(nimbic, pc_attr_size, _11x14, L"11x14"),
        TEXT_CASE(nimbic, n_up, _16_up, L"16_up"),
        TEXT_CASE(nimbic, halftone_cbox, printer_setting, L"printer_setting"),
        TEXT_CASE(nimbic, time_format, not_set, L"not_set"),
        TEXT_CASE(nimbic, pwmk_namelist, printersetting, L"printersetting"),
        TEXT_CASE(nimbic, mediacatalog_color, Color, L"Color"),
        TEXT_CASE(nimbic, mediacatalog_color, White, L"White"),
        TEXT_CASE(nimbic, pc_attr_type, plain, L"plain"),
        TEXT_CASE(nimbic, screen_quality, screen_quality, L"screen_quality"),
        TEXT_CASE(nimbic, slip_input_mediacatalog_orderd, itemname,
                  L"slip_input_mediacatalog_orderd"),
        TEXT_CASE(nimbic, n_up_order, lefttorightortoptobuttom, L"lefttorightortoptobuttom"),
        TEXT_CASE(nimbic, tab_text_direction, left_to_right_nomal, L"left_to_right_nomal"),
        // "-" of the text is "_" in the identifier.
        TEXT_CASE(nimbic, side_by_side, side_2_up, L"side_2-up"),
        TEXT_CASE(nimbic, fold, letter_fold_in_inside_left_bottom,
                  L"letter_fold-in_inside_left_bottom"),
        TEXT_CASE(nimbic, fold, letter_fold_out_right_top, L"letter_fold-out_right_top"),
        // ":" and brackets.
        TEXT_CASE(nimbic, time_format, hh_mm_12hours, L"hh:mm(12hours)"),
        TEXT_CASE(nimbic, time_format, hh_mm_ss_12hours, L"hh:mm:ss(12hours)"),
        TEXT_CASE(nimbic, time_format, hh_mm_ss_24hours, L"hh:mm:ss(24hours)"),
        // A leading "_" before a letter; halftone names folded to lower case.
        TEXT_CASE(nimbic, ganguptype, _double, L"double"),
        TEXT_CASE(nimbic, ganguptype, _speed, L"speed"),
        TEXT_CASE(nimbic, halftone_cbox, _150dotfinetext, L"150DotFineText"),
        TEXT_CASE(nimbic, halftone_cbox, _fmscreen, L"FMScreen"),
        TEXT_CASE(nimbic, halftone_cbox, _168linefinetextlineartshade,
                  L"168LineFineTextLineArtShade"),
        // A leading "_" before a digit that the text keeps.
        TEXT_CASE(nimbic, printsize, _210x340, L"_210x340"),
        TEXT_CASE(nimbic, printsize, _8x10dot5, L"_8x10.5"),
        TEXT_CASE(nimbic, printsize, _11x15, L"_11x15"),
        TEXT_CASE(nimbic, printsize, _11x14, L"_11x14"),
        TEXT_CASE(nimbic, printsize, kiku4, L"kiku4"),
        TEXT_CASE(nimbic, slip_input_printsize, _11x15, L"_11x15"),
        TEXT_CASE(nimbic, exception_input_printsize, _11x15, L"_11x15"),
        // Texts of their own.
        TEXT_CASE(nimbic, media_size, custom, L"custompapersize"),
        TEXT_CASE(nimbic, print_header_footer, printersetting, L"printer_setting"),
        TEXT_CASE(nimbic, padc_cmykprofile_all, printersetting, L"printer_setting"),
        TEXT_CASE(nimbic, padc_rgbprofile_all, printersetting, L"printer_setting"),
        TEXT_CASE(nimbic, padc_printerprofile_all, printersetting, L"printer_setting"),
        TEXT_CASE(nimbic, padc_grayprofile_all, printersetting, L"printer_setting"),
        TEXT_CASE(nimbic, color, Color, L"Colored"),
        TEXT_CASE(nimbic, mediacatalog_type, stationery, L"Plain"),
        TEXT_CASE(nimbic, mediacatalog_type, transparent, L"Transparency"),
        TEXT_CASE(nimbic, mediacatalog_type, metallicpearl, L"Metallic Pearl"),
        TEXT_CASE(nimbic, mediacatalog_type, nocarbonrequired, L"NCR"),
        // Digit codes.
        TEXT_CASE(nimbic, mediacatalog_coated, glossy, L"4"),
        TEXT_CASE(nimbic, mediacatalog_coated_back, silver, L"13"),
        TEXT_CASE(nimbic, mediacatalog_unit, inch, L"3"),
        TEXT_CASE(nimbic, can_duplex, both, L"3"),
        TEXT_CASE(nimbic, can_duplex, front, L"4"),
        TEXT_CASE(nimbic, textured, NotSet, L"2"),
        TEXT_CASE(nimbic, textured, Wove, L"31"),
        TEXT_CASE(nimbic, hole_type, yes, L"3"),
        TEXT_CASE(nimbic, hole_type, no, L"4"),
        TEXT_CASE(nimbic, stock_type, NotSet, L"3"),
        TEXT_CASE(nimbic, stock_type, Bond, L"4"),
        // Special members.
        TEXT_CASE(nimbic, mediacatalog_color, pic_itemname, L"color"),
        TEXT_CASE(nimbic, mediacatalog_type, pic_itemname, L"type"),
        TEXT_CASE(nimbic, mediacatalog_color, custom_prefix, L"CustomMediaColor_"),
        TEXT_CASE(nimbic, color, custom_prefix, L"CustomMediaColor_"),
        TEXT_CASE(nimbic, mediacatalog_type, custom_prefix, L"CustomMediaType_"),
        TEXT_CASE(nimbic, mediacatalog_coated, key, L"front_coating"),
        TEXT_CASE(nimbic, mediacatalog_coated_back, key, L"back_coating"),
        // List items name media-catalog attribute items.
        TEXT_CASE(nimbic, availableparameters, pc_attr_size, L"pc_attr_size"),
        TEXT_CASE(nimbic, onthelist, pc_attr_size, L"pc_attr_size"),
    };
    expectTexts(cases);
}

// Whether a text that the rule does not give is of a kind the naming rules
// list as an exception.
bool isListedNimbicException(const std::string &item, const std::string &member,
                             const std::string &text) {
    // The values of these items are numeric codes, so their texts say nothing about their
    // identifiers. Any text made of digits is accepted for them; the exact codes are checked only
    // for the samples above.
    static const std::set<std::string> codeItems = {"mediacatalog_coated",
                                                    "mediacatalog_coated_back",
                                                    "mediacatalog_unit",
                                                    "can_duplex",
                                                    "textured",
                                                    "hole_type",
                                                    "stock_type"};
    // Single members whose text follows no pattern, given as item and identifier. Their texts are
    // not compared here but in the table above.
    static const std::set<std::string> ownTexts = {"media_size::custom",
                                                   "print_header_footer::printersetting",
                                                   "padc_cmykprofile_all::printersetting",
                                                   "padc_rgbprofile_all::printersetting",
                                                   "padc_printerprofile_all::printersetting",
                                                   "padc_grayprofile_all::printersetting",
                                                   "color::Color"};
    // Replaces character by character: the one at a given position in from becomes the one at the
    // same position in to, so both strings need the same length. With ":(" and "__",
    // "hh:mm(12hours)" becomes "hh_mm_12hours)".
    const auto replaced = [&](const std::string &from, const std::string &to) {
        std::string out;
        for (char ch : text) {
            const auto at = from.find(ch);
            out += at == std::string::npos ? std::string(1, ch) : to.substr(at, 1);
        }
        return out;
    };
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return std::tolower(ch); });

    // Has to come before the test for numeric codes: mediacatalog_coated::key holds
    // "front_coating", which is not a number and would be refused there.
    if (member == "pic_itemname" || member == "custom_prefix" || member == "key") {
        return true;
    }
    if (codeItems.count(item) != 0) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    }
    if (item == "halftone_cbox") {
        // These identifiers are the text in lower case behind an underscore: "150DotFineText"
        // belongs to _150dotfinetext. The return is final, so no other kind of exception is
        // accepted for this item.
        return member[0] == '_' && lower == member.substr(1);
    }
    // Accepts any text for mediacatalog_type, so a changed media type is noticed here only if the
    // table above lists it.
    if (item == "mediacatalog_type" || ownTexts.count(item + "::" + member) != 0) {
        return true;
    }
    const bool hyphenAsUnderscore = replaced("-", "_") == member;
    // An identifier has nothing in place of the closing bracket, so one is added before comparing:
    // hh_mm_12hours with ")" matches the replaced form of "hh:mm(12hours)".
    const bool colonAndBrackets = replaced(":(", "__") == member + ")";
    // The counterpart of the rule, which drops the underscore only before a digit: here _speed
    // stands for "speed". For a member of one character, member[1] is the terminating null and no
    // letter.
    const bool underscoreBeforeLetter = member[0] == '_' &&
                                        std::isalpha(static_cast<unsigned char>(member[1])) &&
                                        text == member.substr(1);
    // Everything but the underscore still follows the rule: _8x10dot5 gives "8x10.5", and the text
    // is "_8x10.5".
    const bool underscoreKeptBeforeDigit = text[0] == '_' && text == "_" + nimbicTextByRule(member);
    return hyphenAsUnderscore || colonAndBrackets || underscoreBeforeLetter ||
           underscoreKeptBeforeDigit;
}

TEST(NimbicVocabulary, EveryOtherTextIsAListedException) {
    int exceptions = 0;
    for (const VocabularyConstant *c : nimbicVocabulary()) {
        const std::string text = narrow(c->text);
        // Only rows that the rule does not explain go on to the check for exceptions. Item names
        // have a test of their own above.
        if (isItemName(c) || text == nimbicTextByRule(c->member)) {
            continue;
        }
        ++exceptions;
        EXPECT_TRUE(isListedNimbicException(c->item, c->member, text))
            << "nimbic::" << c->item << "::" << c->member << " holds \"" << text << "\"";
    }
    // Guards against a test that passes without checking anything, as it would if the rule came to
    // match every text.
    EXPECT_GT(exceptions, 0);
}

// ---------------------------------------------------------------- members

TEST(Vocabulary, ItemsHaveTheirListedMembers) {
    // Rows with false matter as much as the others: they keep a member from being copied over from
    // a similar item that has it. For example, slip_input_tray offers autotrayselect but
    // front_cover_input_tray does not.
    const struct {
        const Vocabulary &vocabulary;
        const char *item;
        const char *member; // identifier in NIMBIC, text in PSD
        bool present;
    } cases[] = {
        {nimbicVocabulary(), "exception_input_tray", "large_inserter1", false},
        {nimbicVocabulary(), "exception_input_tray", "large_inserter2", false},
        {nimbicVocabulary(), "exception_input_tray", "inserter_upper", true},
        {nimbicVocabulary(), "bookbinding_cover_input_tray", "autotrayselect", true},
        {nimbicVocabulary(), "separation_percopy_input_tray", "autotrayselect", true},
        {nimbicVocabulary(), "separation_perjob_input_tray", "autotrayselect", true},
        {nimbicVocabulary(), "slip_input_tray", "autotrayselect", true},
        {nimbicVocabulary(), "front_cover_input_tray", "autotrayselect", false},
        {nimbicVocabulary(), "perfectbinding_input_tray", "perfectbind_insertuppertray", true},
        {nimbicVocabulary(), "perfectbinding_input_tray", "perfectbind_insertlowertray", true},
        {nimbicVocabulary(), "papersettings_papersize", "unspecified", true},
        {nimbicVocabulary(), "printsize", "same_as_document_size", true},
        {nimbicVocabulary(), "standardpages_mediatype", "use_job_setting", false},
        {nimbicVocabulary(), "standardpages_mediatype", "no_carbon_required", true},
        {nimbicVocabulary(), "padc_printerprofile_all", "passthrough", false},
        {nimbicVocabulary(), "padc_cmykprofile_all", "passthrough", true},
        {nimbicVocabulary(), "pwmk_print", "printerdefault", true},
        {nimbicVocabulary(), "pwmk_print", "off", false},
        {psdVocabulary(), "perfectbinding_coversheet_mediatype", "custom", true},
        {psdVocabulary(), "perfectbinding_coversheet_mediatype", "userdefined", false},
        {psdVocabulary(), "bookletcover_mediatype", "userdefined", true},
        {psdVocabulary(), "standardpages_mediatype", "jobsetting", false},
        {psdVocabulary(), "standardpages_mediaweight_type", "printersetting", true},
        {psdVocabulary(), "bookletcover_mediaweight_type", "jobsetting", true},
        {psdVocabulary(), "papersettings_papersize", "unspecified", true},
        {psdVocabulary(), "printsize", "sameasoriginalsize", true},
        {psdVocabulary(), "documentsize", "jobsetting", false},
        {psdVocabulary(), "documentsize", "310x432mm", true},
        {psdVocabulary(), "psp_insert_inputtray", "autotrayselect", false},
        {psdVocabulary(), "sp_exception_inputtray", "autotrayselect", false},
        {psdVocabulary(), "sp_exception_inputtray", "largecapacityinterposer1", false},
        {psdVocabulary(), "sp_exception_inputtray", "largecapacityinterposer2", false},
        {psdVocabulary(), "custompapersize_unit_register", "point", false},
        {psdVocabulary(), "custompapersize_unit", "point", true},
    };
    for (const auto &row : cases) {
        // Tells the vocabularies apart by address, which works because the rows hold references to
        // the two shared objects.
        const bool nimbicSide = &row.vocabulary == &nimbicVocabulary();
        // NIMBIC rows are looked up by identifier and PSD rows by text, so "310x432mm" can be
        // written as it is, although no identifier can begin with a digit. The text is widened
        // character by character, which suffices for ASCII.
        const bool present =
            nimbicSide
                ? find(row.vocabulary, row.item, row.member) != nullptr
                : itemHasText(row.vocabulary, row.item,
                              std::wstring(row.member, row.member + std::strlen(row.member)));
        EXPECT_EQ(present, row.present) << row.item << " / " << row.member;
    }

    // The sizes leave out the itemname row. For fold, 18 is the 17 exceptions listed above plus
    // off; for the two coating items, 13 is 12 codes plus key.
    const struct {
        const Vocabulary &vocabulary;
        const char *item;
        std::size_t members;
    } sizes[] = {
        {nimbicVocabulary(), "acc_hdd", 1},
        {nimbicVocabulary(), "drawframeborder", 1},
        {nimbicVocabulary(), "negaprinting", 1},
        {nimbicVocabulary(), "ref_slip_input_type", 1},
        {nimbicVocabulary(), "ref_slipsheet", 1},
        {nimbicVocabulary(), "special_pages_modified_flag", 1},
        {nimbicVocabulary(), "mediacatalog_coated", 13},
        {nimbicVocabulary(), "mediacatalog_coated_back", 13},
        {psdVocabulary(), "documentsize", 48},
        {psdVocabulary(), "printsize", 49},
        {psdVocabulary(), "fold", 18},
    };
    // Grouped once before the loop, since each call walks a whole vocabulary.
    const auto nimbicItems = membersByItem(nimbicVocabulary());
    const auto psdItems = membersByItem(psdVocabulary());
    for (const auto &row : sizes) {
        const auto &items = &row.vocabulary == &nimbicVocabulary() ? nimbicItems : psdItems;
        // With at(), a misspelt or removed item throws; operator[] would not even compile on these
        // const maps.
        EXPECT_EQ(items.at(row.item).size(), row.members) << row.item;
    }
}

// The on-list and off-list items hold the names of media-catalog items.
TEST(Vocabulary, ListItemsNameItemsOfTheirVocabulary) {
    const struct {
        const Vocabulary &vocabulary;
        const char *item;
    } cases[] = {{nimbicVocabulary(), "onthelist"},
                 {nimbicVocabulary(), "availableparameters"},
                 {psdVocabulary(), "pmc_onlist"},
                 {psdVocabulary(), "pmc_offlist"}};
    for (const auto &row : cases) {
        // Holds the texts of the item names and not the namespace names, because the list items
        // contain the text by which an item is known. For the slip sheet items of NIMBIC the two
        // differ.
        std::set<std::wstring> itemNames;
        for (const VocabularyConstant *c : row.vocabulary) {
            if (isItemName(c)) {
                itemNames.insert(c->text);
            }
        }
        const auto items = membersByItem(row.vocabulary);
        // All four lists have the same length, so adding an entry to one of them calls for a
        // change here.
        EXPECT_EQ(items.at(row.item).size(), 35u) << row.item;
        for (const VocabularyConstant *c : items.at(row.item)) {
            EXPECT_EQ(itemNames.count(c->text), 1u) << row.item << "::" << c->member;
        }
    }
}

// The two items must agree in identifier and text, because the maps are compared as pairs. A code
// added to the front alone fails both the comparison and the count.
TEST(NimbicVocabulary, CoatedFrontAndBackShareTheirCodes) {
    const auto items = membersByItem(nimbicVocabulary());
    std::map<std::string, std::wstring> front;
    std::map<std::string, std::wstring> back;
    for (const VocabularyConstant *c : items.at("mediacatalog_coated")) {
        // The key member is left out because it differs by design: "front_coating" on one side and
        // "back_coating" on the other.
        if (std::strcmp(c->member, "key") != 0) {
            front[c->member] = c->text;
        }
    }
    for (const VocabularyConstant *c : items.at("mediacatalog_coated_back")) {
        if (std::strcmp(c->member, "key") != 0) {
            back[c->member] = c->text;
        }
    }
    EXPECT_EQ(front.size(), 12u);
    EXPECT_EQ(front, back);
}

// The constants the print dialog's plug-in links by name.
TEST(PsdVocabulary, ConstantsOfThePlugInHoldTheirTexts) {
    // Each row names its constant in code, so removing or renaming one stops this program from
    // building, as it would any client that links to it.
    const TextCase cases[] = {
        TEXT_CASE(psd, phlftn_name, itemname, L"phlftn_name"),
        TEXT_CASE(psd, phlftn_set, itemname, L"phlftn_set"),
        TEXT_CASE(psd, phf_font, itemname, L"phf_font"),
        TEXT_CASE(psd, psp_chapter_pagerange_start, itemname, L"psp_chapter_pagerange_start"),
        TEXT_CASE(psd, psp_chapter_pagerange_end, itemname, L"psp_chapter_pagerange_end"),
        TEXT_CASE(psd, psp_exception_pagerange_end, itemname, L"psp_exception_pagerange_end"),
        TEXT_CASE(psd, psp_exception_pagerange_start, itemname, L"psp_exception_pagerange_start"),
        TEXT_CASE(psd, psp_insert_pageposition_value, itemname, L"psp_insert_pageposition_value"),
        TEXT_CASE(psd, psp_insert_pageposition_beforeorafter, itemname,
                  L"psp_insert_pageposition_beforeorafter"),
        TEXT_CASE(psd, psp_insert_pageposition_beforeorafter, insert_beforepage,
                  L"insert_beforepage"),
        TEXT_CASE(psd, psp_list, itemname, L"psp_list"),
        TEXT_CASE(psd, psp_tabstock_font, itemname, L"psp_tabstock_font"),
        TEXT_CASE(psd, pwmk_font, itemname, L"pwmk_font"),
        TEXT_CASE(psd, pwmk_namelist, watermarkname_orginal, L"watermarkname_orginal"),
        TEXT_CASE(psd, specialtoner_namedplanename, tarvowhite, L"tarvowhite"),
    };
    expectTexts(cases);
}

// ---------------------------------------------------------------- addresses

TEST(Vocabulary, ConstantsSharingATextAreDistinctObjects) {
    // Pairs with equal text that must still be two objects, within one item, across items and
    // across the two vocabularies. Replacing one constant with a reference to the other would keep
    // the texts but fail here.
    const struct {
        const std::wstring &a;
        const std::wstring &b;
    } cases[] = {
        {psd::staple::off, psd::punch::off},
        {psd::ganguptype::_speed, psd::psoutputoption::speed},
        {psd::insertseparationsheet_printsize::SRA3, psd::printsize::sra3},
        {psd::screen_paper::screen_paper, psd::screen_paper::itemname},
        {psd::advancedcolor_renderintent_fill::perceptual,
         psd::advancedcolor_renderintent_text::perceptual},
        {nimbic::can_duplex::back, nimbic::can_duplex::notset},
        {nimbic::hole_type::system_specified, nimbic::hole_type::yes},
        {nimbic::mediacatalog_coated::unknown, nimbic::mediacatalog_coated::notset},
        {nimbic::mediacatalog_color::custom_prefix, nimbic::color::custom_prefix},
        {nimbic::screen_quality::screen_quality, nimbic::screen_quality::itemname},
        {nimbic::outputtray::itemname, psd::outputtray::itemname},
        {nimbic::staple::off, psd::staple::off},
    };
    for (const auto &row : cases) {
        EXPECT_EQ(row.a, row.b);
        EXPECT_NE(&row.a, &row.b);
    }

    // Extends the check to every pair: a set keeps one entry per address, so its size equals the
    // number of rows with an address only if no two rows share an object.
    std::set<const std::wstring *> addresses;
    std::size_t exported = 0;
    for (const Vocabulary *vocabulary : {&nimbicVocabulary(), &psdVocabulary()}) {
        for (const VocabularyConstant *c : *vocabulary) {
            if (c->constant != nullptr) {
                addresses.insert(c->constant);
                ++exported;
            }
        }
    }
    EXPECT_EQ(addresses.size(), exported);
}

// ---------------------------------------------------------------- exports

std::string loadedLibraryPath(const std::string &fileName) {
    // The callback of dl_iterate_phdr must be a plain function pointer, so the lambda cannot
    // capture anything. What to look for and what was found travel through the void pointer
    // instead.
    struct Search {
        const std::string &fileName;
        std::string path;
    } search{fileName, {}};
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            const std::string path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            // Without a slash, find_last_of returns npos, and adding 1 wraps it to 0, so the whole
            // name is kept. This also covers an empty name.
            const std::string base = path.substr(path.find_last_of('/') + 1);
            // Compares only the beginning, so a version suffix after "libnimbic.so" still matches.
            // Returning 1 ends the iteration at the first match; if there is none, the path stays
            // empty.
            if (base.compare(0, s->fileName.size(), s->fileName) == 0) {
                s->path = path;
                return 1;
            }
            return 0;
        },
        &search);
    return search.path;
}

// Copies a value out of the file image, or returns false and leaves the output alone when it does
// not fit. The offset is tested first so that the subtraction cannot wrap: at offset 90 of 100
// bytes, 10 are left and a 16-byte structure is refused. Copying with memcpy avoids reading
// through a pointer that may be misaligned.
template <typename T> bool readAt(const std::vector<char> &bytes, std::uint64_t offset, T *out) {
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T)) {
        return false;
    }
    std::memcpy(out, bytes.data() + offset, sizeof(T));
    return true;
}

// The data objects that an ELF shared object exports: their names without
// the standard library's ABI tag, each with its symbol.
std::map<std::string, std::string> exportedDataSymbols(const std::string &path) {
    // GCC appends this tag to the names of variables whose type is a string of the newer library
    // ABI. The manifest names have no tag, so it has to come off before the two are compared.
    static const std::string kAbiTag = "[abi:cxx11]";
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    Elf64_Ehdr header{};
    // The class is checked as well as the magic bytes, because the Elf64 structures below would
    // misread a 32-bit file. The empty result returned here makes the export tests fail too.
    if (!readAt(bytes, 0, &header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64) {
        ADD_FAILURE() << path << " is no 64-bit ELF file";
        return {};
    }
    std::map<std::string, std::string> names;
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        Elf64_Shdr symbols{};
        Elf64_Shdr strings{};
        // Only the dynamic symbol table is of interest, as it is what the loader sees. Its sh_link
        // field is the index of the section that holds its names, so that header is read along
        // with it.
        if (!readAt(bytes, header.e_shoff + i * sizeof(Elf64_Shdr), &symbols) ||
            symbols.sh_type != SHT_DYNSYM ||
            !readAt(bytes, header.e_shoff + symbols.sh_link * sizeof(Elf64_Shdr), &strings)) {
            continue;
        }
        // The bound counts a whole entry, so a remainder at the end of the table is not read as a
        // symbol.
        for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size;
             at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            // What is left is data that the library defines and offers to others. Functions,
            // symbols it takes from elsewhere, and local or hidden ones are skipped, as is a name
            // offset beyond the string table.
            if (!readAt(bytes, symbols.sh_offset + at, &symbol) ||
                ELF64_ST_TYPE(symbol.st_info) != STT_OBJECT || symbol.st_shndx == SHN_UNDEF ||
                ELF64_ST_BIND(symbol.st_info) == STB_LOCAL ||
                ELF64_ST_VISIBILITY(symbol.st_other) != STV_DEFAULT ||
                symbol.st_name >= strings.sh_size) {
                continue;
            }
            const std::string mangled = bytes.data() + strings.sh_offset + symbol.st_name;
            int status = 0;
            // Returns a buffer from malloc that has to be freed here once it has been copied. On
            // failure it returns null, the symbol keeps its raw name, and free accepts the null.
            char *demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            std::string name = status == 0 ? demangled : mangled;
            std::free(demangled);
            // The length is compared first so that the subtraction cannot wrap for a name shorter
            // than the tag.
            if (name.size() > kAbiTag.size() &&
                name.compare(name.size() - kAbiTag.size(), kAbiTag.size(), kAbiTag) == 0) {
                name.erase(name.size() - kAbiTag.size());
            }
            // Keyed by the readable name, which the tests build from the manifest. The mangled
            // name is kept because dlsym needs it.
            names[name] = mangled;
        }
    }
    return names;
}

const std::map<std::string, std::string> &libnimbicDataSymbols() {
    // The lambda runs once, at the first call, so the library file is read a single time for both
    // export tests and a missing library is reported once. An empty map is then returned and the
    // tests fail on their own checks.
    static const std::map<std::string, std::string> symbols = [] {
        const std::string path = loadedLibraryPath("libnimbic.so");
        EXPECT_FALSE(path.empty()) << "libnimbic is not loaded";
        return path.empty() ? std::map<std::string, std::string>{} : exportedDataSymbols(path);
    }();
    return symbols;
}

// The vocabulary is a reference to the shared object. The count is written out separately from the
// manifest, so a manifest and a library that lose the same constant still fail.
struct ExportCase {
    const char *prefix;
    const Vocabulary &vocabulary;
    std::size_t count;
};

std::vector<ExportCase> exportCases() {
    return {{"varnholt_driver::nimbic::", nimbicVocabulary(), 2946},
            {"varnholt_driver::psd::", psdVocabulary(), 2744}};
}

TEST(LibraryExports, ExactlyTheVocabularysExportedConstantsAreData) {
    for (const ExportCase &row : exportCases()) {
        // The names are sorted by whether the manifest has an address for them: those with one
        // must be exported, and the local ones must not be.
        std::set<std::string> expected;
        std::set<std::string> local;
        for (const VocabularyConstant *c : row.vocabulary) {
            (c->constant != nullptr ? expected : local)
                .insert(row.prefix + std::string(c->item) + "::" + c->member);
        }
        std::set<std::string> found;
        for (const auto &symbol : libnimbicDataSymbols()) {
            // Searching backwards from position 0 can match only at the start, so this tests for
            // the prefix without scanning the rest of the name.
            if (symbol.first.rfind(row.prefix, 0) == 0) {
                found.insert(symbol.first);
            }
        }
        EXPECT_EQ(found.size(), row.count) << row.prefix;
        // Wrapped in EXPECT_TRUE, a mismatch prints the short message and not two sets of
        // thousands of names.
        EXPECT_TRUE(found == expected)
            << row.prefix << ": the exported names differ from the vocabulary";
        for (const std::string &name : local) {
            // Follows from the equality above, but names the constant that should have stayed
            // local.
            EXPECT_EQ(found.count(name), 0u) << name << " is exported";
        }
    }
}

// One definition and one address: the dynamic symbol of every constant is
// the object that this program's code reaches under its name.
TEST(LibraryExports, EachSymbolIsTheObjectClientsUse) {
    for (const ExportCase &row : exportCases()) {
        for (const VocabularyConstant *c : row.vocabulary) {
            if (c->constant == nullptr) {
                continue;
            }
            const std::string name = row.prefix + std::string(c->item) + "::" + c->member;
            const auto symbol = libnimbicDataSymbols().find(name);
            // Must be an ASSERT, since the next statement reads through the iterator. The test
            // therefore stops at the first missing symbol.
            ASSERT_NE(symbol, libnimbicDataSymbols().end()) << name;
            // The lookup by mangled name goes through the program and its libraries in load order
            // and returns the first definition. It must be the address that this program compiled
            // in through the manifest; a second copy of the constant in either place would give
            // two different addresses.
            EXPECT_EQ(dlsym(RTLD_DEFAULT, symbol->second.c_str()),
                      static_cast<const void *>(c->constant))
                << name;
        }
    }
}

} // namespace
