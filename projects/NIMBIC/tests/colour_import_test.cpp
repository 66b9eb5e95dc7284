/*
 * Drives JT2PSDConverterColor with small job tickets and compares the name=value items, page-range
 * exceptions and log text it produces with expected ones. In the table tests a row pairs a
 * function that fills a ticket root with the items expected from it, and checkConversion runs the
 * comparison. Expected lists are built from default groups that a row changes only where its
 * ticket matters, followed by the plate and toner lines. MagnificationMap is a singleton shared by
 * the tests, so each test sets it before converting. The last two tests start from JDF text
 * instead, one through the ticket reader and one through the whole import.
 */
#include "JT2PSDConverterColor.h"
#include "MagnificationMap.h"

#include "converter_fixture.h"
#include "import_fixture.h"
#include "ticket_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using namespace nimbic_test;
using JobObjectTree::ObjectNode;
using nimbic_engine::E_SP_EXCEPTION;
using nimbic_engine::JT2PSDConverterColor;
// Rows fill this by position: name, ticket function, expected items, exception items, page
// selections with their kind, log text, and in some rows a closing number. Trailing fields may be
// left out.
typedef ConverterCase Case;

// What the rule map stores, group by group, in map order; a case changes
// the groups its ticket touches.
struct Groups {
    // A ticket without colour attributes is expected to give exactly the initial values in this
    // struct. A group with no initial value then adds no item at all.
    Lines cmyk = {"padc_cmykprofile_all=printer_setting"};
    Lines rgb = {"padc_rgbprofile_all=printer_setting"};
    Lines gray = {"padc_grayprofile_all=printer_setting"};
    Lines output = {"padc_printerprofile_all=printer_setting"};
    // Stays empty until the ticket names a known intent; code 7, for instance, leaves it empty.
    Lines intent;
    // This default also holds when the two general gray flags contradict each other, as in the row
    // where both are 1.
    Lines grayReproduction = {"padc_grayreproduction_samesettingforallobject=on"};
    Lines toner;
    Lines spot = {"spot_color_match=printer_setting"};
    Lines black;
    Lines reference = {"referenceprofile=printer_setting"};
    Lines mode;
};

// Expected tail for tickets without any job-color-planes object: every plate is written as off.
// Once a ticket has a plane, the rows expect lines only for the planes it names, so this list is
// then replaced and not edited.
const Lines kNoPlanes = {"plate_separation_cyan=off", "plate_separation_magenta=off",
                         "plate_separation_yellow=off", "plate_separation_black=off",
                         "plate_separation_5st=off", "use_special_toner=off"};

// Starts from fresh defaults, lets change edit them, then joins the groups and puts after at the
// end. Passing another after swaps out the no-planes tail, and passing {} leaves only the colour
// groups.
Lines rules(const std::function<void(Groups &)> &change, const Lines &after = kNoPlanes) {
    Groups g;
    change(g);
    Lines out;
    // The order here is the order the items are expected in, so a new group must be added at its
    // place in the rule map, not just to the struct. The pointers refer to g and after, which both
    // outlive the loop.
    for (const Lines *part : std::initializer_list<const Lines *>{&g.cmyk, &g.rgb, &g.gray, &g.output, &g.intent, &g.grayReproduction,
                              &g.toner, &g.spot, &g.black, &g.reference, &g.mode, &after})
        out.insert(out.end(), part->begin(), part->end());
    return out;
}

// For tickets whose attributes should leave all groups at their defaults, either because they
// concern only planes or because their values are not recognised.
const auto kSame = [](Groups &) {};

// Gives the four per-object lines of one paper side in the order the converter stores them. For
// example, side("_front", "A") runs from output_prof_text_front=A to
// output_prof_smoothshades_front=A.
Lines side(const char *suffix, const std::string &value) {
    Lines out;
    for (const char *object : {"text", "img", "lineart", "smoothshades"})
        out.push_back(std::string("output_prof_") + object + suffix + "=" + value);
    return out;
}

TEST(ColourImport, RuleMap) {
    // Must come before the conversions: the percentage stored for cyan depends on what this
    // singleton was last given, and another test gives it a different list.
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"no colour attribute", [](ObjectNode *) {}, rules(kSame), {}, {}, ""},
        {"empty input profile",
         [](ObjectNode *r) { text(r, "job-color-profile-input-cmyk", ""); },
         rules([](Groups &g) { g.cmyk = {"padc_cmykprofile_all=passthrough"}; }), {}},
        {"per-object profile beside the general one",
         [](ObjectNode *r) {
             // The general profile S appears nowhere in the expected items. One per-object profile
             // is enough to switch the group to expertsetting, and then only the per-object value
             // P is listed.
             text(r, "job-color-profile-input-rgb", "S");
             text(r, "job-color-profile-input-rgb-image", "P");
         },
         rules([](Groups &g) { g.rgb = {"padc_rgbprofile_all=expertsetting", "rgb_prof_image=P"}; }), {}},
        {"gray per-object profiles, empty text passes through",
         [](ObjectNode *r) {
             text(r, "job-color-profile-input-gray-text", "");
             text(r, "job-color-profile-input-gray-smooth-shades", "G");
         },
         rules([](Groups &g) {
             // The text item stands before padc_grayprofile_all and the smooth-shade item after
             // it, so the general line cannot be assumed to open its group.
             g.gray = {"gray_prof_text=passthrough", "padc_grayprofile_all=expertsetting",
                       "gray_prof_smoothshade=G"};
         }),
         {}},
        {"front and back the same profile",
         [](ObjectNode *r) {
             // Equal front and back profiles collapse into the single general item, with no
             // per-object lines for either side.
             text(r, "job-color-profile-output-front", "P");
             text(r, "job-color-profile-output-back", "P");
         },
         rules([](Groups &g) { g.output = {"padc_printerprofile_all=P"}; }), {}},
        {"front profile alone",
         [](ObjectNode *r) { text(r, "job-color-profile-output-front", "A"); },
         rules([](Groups &g) {
             // One side alone already forces expertsetting. The missing back side is filled with
             // printer_setting for all four object types, so eight lines follow the general one.
             g.output = {"padc_printerprofile_all=expertsetting"};
             for (const Lines &s : {side("_front", "A"), side("_back", "printer_setting")})
                 g.output.insert(g.output.end(), s.begin(), s.end());
         }),
         {}},
        {"front, back and a per-object front profile",
         [](ObjectNode *r) {
             text(r, "job-color-profile-output-front", "A");
             text(r, "job-color-profile-output-back", "B2");
             // T is expected to have no effect: with general front and back profiles given, the
             // text line for the front still reads A.
             text(r, "job-color-profile-output-text-front", "T");
         },
         rules([](Groups &g) {
             // Different profiles on the two sides cannot share the general item, so all four
             // front lines come first and then all four back lines.
             g.output = {"padc_printerprofile_all=expertsetting"};
             for (const Lines &s : {side("_front", "A"), side("_back", "B2")})
                 g.output.insert(g.output.end(), s.begin(), s.end());
         }),
         {}},
        {"front and back both empty",
         [](ObjectNode *r) {
             text(r, "job-color-profile-output-front", "");
             text(r, "job-color-profile-output-back", "");
         },
         rules([](Groups &g) { g.output = {}; }), {}},
        {"basic intent alone",
         [](ObjectNode *r) { number(r, "job-color-rendering-intent", 2); },
         rules([](Groups &g) { g.intent = {"padc_basic_renderingintent=perceptual"}; }), {}},
        {"one per-object intent",
         [](ObjectNode *r) { number(r, "job-color-rendering-intent-cmyk-image", 4); },
         rules([](Groups &g) {
             // A per-object intent turns the basic item into dependonexpertsetting. The codes used
             // in these tests are 1 absolute_colorimetric, 2 perceptual, 3 relative_colorimetric
             // and 4 saturation.
             g.intent = {"padc_basic_renderingintent=dependonexpertsetting", "rendering_image=saturation"};
         }),
         {}},
        {"the code handled last wins",
         [](ObjectNode *r) {
             // Both attributes end in the one rendering_image item. Code 1 from the RGB attribute
             // replaces code 3 from the general image attribute, and no second line is left
             // behind.
             number(r, "job-color-rendering-intent-image", 3);
             number(r, "job-color-rendering-intent-rgb-image", 1);
         },
         rules([](Groups &g) {
             g.intent = {"padc_basic_renderingintent=dependonexpertsetting",
                         "rendering_image=absolute_colorimetric"};
         }),
         {}},
        {"a known basic code drops the per-object intents",
         [](ObjectNode *r) {
             // The text intent 3 is lost as soon as the basic code 4 is recognised: no
             // rendering_text line remains and the basic item does not become
             // dependonexpertsetting.
             number(r, "job-color-rendering-intent-text", 3);
             number(r, "job-color-rendering-intent", 4);
         },
         rules([](Groups &g) { g.intent = {"padc_basic_renderingintent=saturation"}; }), {}},
        {"unknown basic intent",
         [](ObjectNode *r) { number(r, "job-color-rendering-intent", 7); }, rules(kSame), {}},
        {"preserve K for all objects, text overridden",
         [](ObjectNode *r) {
             // The two flags are read as a pair: preserve 1 with convert 0 gives preserve_k, and 0
             // with 1 gives force_k. The general pair fills all four object types, then the text
             // pair replaces its own entry while the same-setting item stays on.
             number(r, "job-preserve-k-black", 1);
             number(r, "job-convert-rgb-gray-to-black", 0);
             number(r, "job-preserve-k-black-text", 0);
             number(r, "job-convert-rgb-gray-to-black-text", 1);
         },
         rules([](Groups &g) {
             g.grayReproduction = {"padc_grayreproduction_samesettingforallobject=on",
                                   "padc_grayreproduction_text=force_k", "padc_grayreproduction_img=preserve_k",
                                   "padc_grayreproduction_lineart=preserve_k",
                                   "padc_grayreproduction_smoothshades=preserve_k"};
         }),
         {}},
        {"a per-object gray attribute turns the same setting off",
         [](ObjectNode *r) {
             // Only one flag of the image pair is present, unlike the text pair in the row above.
             // The same-setting item goes off and the preserve_k values of the general pair are
             // not written either.
             number(r, "job-preserve-k-black", 1);
             number(r, "job-convert-rgb-gray-to-black", 0);
             number(r, "job-preserve-k-black-image", 0);
         },
         rules([](Groups &g) { g.grayReproduction = {"padc_grayreproduction_samesettingforallobject=off"}; }), {}},
        {"both gray flags set match nothing",
         [](ObjectNode *r) {
             // The pair 1 and 1 stands for neither preserve_k nor force_k, so the group keeps its
             // default line.
             number(r, "job-preserve-k-black", 1);
             number(r, "job-convert-rgb-gray-to-black", 1);
         },
         rules(kSame), {}},
        {"toner limit 6 and 5",
         [](ObjectNode *r) { number(r, "job-toner-limit", 6); },
         rules([](Groups &g) { g.toner = {"padc_tonersaving_sameallobject=on", "toner_limit_text=better"}; }), {}},
        {"unknown toner limit",
         [](ObjectNode *r) { number(r, "job-toner-limit", 5); },
         rules([](Groups &g) { g.toner = {"padc_tonersaving_sameallobject=on"}; }), {}},
        {"general toner limit beside a per-object one",
         [](ObjectNode *r) {
             // The general limit is stored under the text item, so 0 gives toner_limit_text=none,
             // and the image limit 11 adds premium beside it. The same-for-all item stays on
             // because the general attribute exists; with only a line-art limit, as in the next
             // row, it is off.
             number(r, "job-toner-limit", 0);
             number(r, "job-toner-limit-image", 11);
         },
         rules([](Groups &g) {
             g.toner = {"padc_tonersaving_sameallobject=on", "toner_limit_text=none", "toner_limit_image=premium"};
         }),
         {}},
        {"line-art toner limit alone",
         [](ObjectNode *r) { number(r, "job-toner-limit-line-art", 0); },
         rules([](Groups &g) { g.toner = {"padc_tonersaving_sameallobject=off", "toner_limit_lineart=none"}; }),
         {}},
        {"rich black with cyan, spot matching off",
         [](ObjectNode *r) {
             // Method 3 is rich_black, the one method here that brings in the cyan percentage. The
             // value 40 is preceded by bk_percent_cyan_setting=off, and the spot item moves from
             // printer_setting to off.
             number(r, "job-spot-color-matching", 0);
             number(r, "job-use-substitute-color-table", 1);
             number(r, "job-black-substitution-method", 3);
             number(r, "job-black-substitution-cyan", 40);
         },
         rules([](Groups &g) {
             g.spot = {"spot_color_match=off"};
             g.black = {"padc_use_substitute_color=on", "bk_color=rich_black", "bk_percent_cyan_setting=off",
                        "bk_percent_cyan=40"};
         }),
         {}},
        {"normal black ignores the cyan value",
         [](ObjectNode *r) {
             // With method 1 neither of the two cyan items may appear, even though the ticket
             // carries a value.
             number(r, "job-black-substitution-method", 1);
             number(r, "job-black-substitution-cyan", 40);
         },
         rules([](Groups &g) { g.black = {"bk_color=normal"}; }), {}},
        {"empty reference profile",
         [](ObjectNode *r) { text(r, "job-color-profile-reference-output", ""); },
         rules([](Groups &g) { g.reference = {"referenceprofile=off"}; }), {}},
        {"reference profile text, gray model, no control bar",
         [](ObjectNode *r) {
             // The reference name is stored as written, space included, while the colour model and
             // the control bar are translated to fixed words.
             text(r, "job-color-profile-reference-output", "Ref 1");
             text(r, "job-process-color-model", "DeviceGray");
             text(r, "job-color-control-bar-type", "None");
         },
         rules([](Groups &g) {
             g.reference = {"referenceprofile=Ref 1"};
             g.mode = {"color_setting=blackandwhite", "ctrl_bar=off"};
         }),
         {}},
        {"unknown model and control bar",
         [](ObjectNode *r) {
             // Names without a translation produce no item, so the mode group stays empty rather
             // than receiving the raw text.
             text(r, "job-process-color-model", "DeviceRGB");
             text(r, "job-color-control-bar-type", "Other");
         },
         rules(kSame), {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterColor>(c);
}

// The stored percentage depends on the list the singleton holds at the time of conversion. The
// ticket value is the same 40 as in the rule table, but with 1 listed for cyan it must come out as
// 400.
TEST(ColourImport, CyanTakesTheDigitsOfTheListWhenItRuns) {
    const auto ticket = [](ObjectNode *r) {
        number(r, "job-black-substitution-method", 3);
        number(r, "job-black-substitution-cyan", 40);
    };
    const Lines black = {"bk_color=rich_black", "bk_percent_cyan_setting=off", "bk_percent_cyan=400"};
    // Has to run before checkConversion, since the converter takes the digit setting from the
    // singleton and not from the ticket.
    nimbic_engine::MagnificationMap::getInstance(L"advancedcolor_blackprocessing_cyan_value:1;");
    checkConversion<JT2PSDConverterColor>(
        {"one digit", ticket, rules([&](Groups &g) { g.black = black; }), {}, {}, ""});
    // The singleton outlives this test, so it is given the argument the other tests use. Otherwise
    // the one-digit entry would stay behind for code that converts without setting the map itself.
    nimbic_engine::MagnificationMap::getInstance(L"");
}

// Adds one plane under root and returns it so that a row can go on adding attributes. A null name
// leaves color-plane-name out altogether, which the row for a nameless plane needs.
ObjectNode *plane(ObjectNode *root, const char *name) {
    ObjectNode *p = object(root, "job-color-planes");
    if (name != nullptr) text(p, "color-plane-name", name);
    return p;
}

// Puts items in place of the no-planes tail and keeps the colour groups at their defaults. Plates
// not listed are therefore expected to be missing, not off.
Lines toner(const Lines &items) {
    return rules(kSame, items);
}

TEST(ColourImport, PlatesAndSpecialToner) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    // The run of items that a printed white plane gives when the ticket sets no print mode,
    // adjustment, page range or mirroring.
    const Lines plain = {"special_toner_name=white", "use_special_toner=on", "specialtoner_range_setting=printall",
                         "mirror=off"};
    // Places the plain run between the plate lines and the processing lines, which is the order in
    // which the converter writes them.
    const auto with = [&](const Lines &before, const Lines &after) {
        Lines out = before;
        out.insert(out.end(), plain.begin(), plain.end());
        out.insert(out.end(), after.begin(), after.end());
        return toner(out);
    };
    // The first row shows that a plane without color-plane-print counts as printed: naming Cyan is
    // enough for plate_separation_cyan=on. Process colours do not switch on the special toner, so
    // its item stays off.
    const Case cases[] = {
        {"cyan without a print flag", [](ObjectNode *r) { plane(r, "Cyan"); },
         toner({"plate_separation_cyan=on", "use_special_toner=off"}), {}, {}, ""},
        {"unknown plane and a plane without a name",
         [](ObjectNode *r) {
             // Neither plane adds a plate line, and the special toner item is still written as
             // off.
             plane(r, "Spot1");
             plane(r, nullptr);
         },
         toner({"use_special_toner=off"}), {}, {}, "color-plane-name was Spot1", 0},
        {"a plane name with line breaks stays within its record",
         [](ObjectNode *r) { plane(r, "Spot1\nERROR:  (1.0.0)\n[1001] Memory allocation failed"); },
         toner({"use_special_toner=off"}), {}, {},
         "ERROR: [2002] Unexpected value: color-plane-name was Spot1\\nERROR:  (1.0.0)\\n[1001] Memory allocation "
         "failed\n",
         0},
        {"white printed, then clear not",
         [](ObjectNode *r) {
             // Both planes write to the fifth station, so on and then off are both expected, in
             // ticket order. The clear plane that is not printed does not displace white as the
             // special toner.
             number(plane(r, "Tarvo White"), "color-plane-print", 1);
             number(plane(r, "Tarvo High Gloss Clear"), "color-plane-print", 0);
         },
         with({"plate_separation_5st=on", "plate_separation_5st=off"}, {"processing_method=full"}), {}},
        {"toner converted to process colours",
         [](ObjectNode *r) { number(plane(r, "Tarvo White"), "color-plane-convert-to-process", 1); },
         toner({"plate_separation_5st=on", "special_toner_name=white", "use_special_toner=off"}), {}},
        {"clear toner with every step",
         [](ObjectNode *r) {
             // Print mode 1 becomes image and mirror surface 1 becomes on. Both are attributes of
             // the job, yet their items appear among those of the plane.
             number(r, "job-toner-limit-print-mode", 1);
             number(r, "job-mirror-surface", 1);
             ObjectNode *p = plane(r, "Tarvo High Gloss Clear");
             // The curve end is a fraction and the item a percentage: 0.35 is written as 35.
             length(p, "color-plane-curve-end-y", 0.35);
             // Ticket pages count from zero and items from one. So 0 to 0 becomes 1, 2 to 4
             // becomes 3-5, and 9 to -1, which has no upper end, becomes 10-; the parts are joined
             // with commas.
             pages(p, "color-plane-pages", 0, 0);
             pages(p, "color-plane-pages", 2, 4);
             pages(p, "color-plane-pages", 9, -1);
             number(p, "color-plane-priority", 2);
             text(p, "color-plane-names-in-print-file", "Special");
         },
         toner({"plate_separation_5st=on", "special_toner_name=clear", "use_special_toner=on",
                "specialtoner_printmode=image", "specialtoner_adjustment=35",
                "specialtoner_range_setting=printselectedpages", "specialtoner_range=1,3-5,10-", "mirror=on",
                "processing_method=plane", "plane_name=special", "plane_priority=named_plane"}),
         {}, {}, "", 0},
        {"plane named White, effect priority",
         [](ObjectNode *r) {
             // White is one of the recognised plane names and gets the fixed word white. Priority
             // 1 selects effect_plane, where 2 selects named_plane.
             ObjectNode *p = plane(r, "Tarvo White");
             number(p, "color-plane-priority", 1);
             text(p, "color-plane-names-in-print-file", "White");
         },
         with({"plate_separation_5st=on"},
              {"processing_method=plane", "plane_name=white", "plane_priority=effect_plane"}),
         {}},
        {"plane name in lower case",
         [](ObjectNode *r) {
             // Plane names are matched with regard to case. Lower-case white is not the recognised
             // White, so it is stored as userdefined with the original text in
             // custom_namedplanename.
             ObjectNode *p = plane(r, "Tarvo White");
             number(p, "color-plane-priority", 2);
             text(p, "color-plane-names-in-print-file", "white");
         },
         with({"plate_separation_5st=on"}, {"processing_method=plane", "plane_name=userdefined",
                                            "custom_namedplanename=white", "plane_priority=named_plane"}),
         {}},
        {"object type All",
         [](ObjectNode *r) {
             // Type 1 still selects processing by object, but none of the four overlay switches is
             // turned on for it.
             const int all[] = {1};
             param(plane(r, "Tarvo White"), "color-plane-object-types", V::IntegerList(all, 1));
         },
         with({"plate_separation_5st=on"},
              {"processing_method=selected_object", "overlayonobjecttype_text=off", "overlayonobjecttype_image=off",
               "overlayonobjecttype_lineart=off", "overlayonobjecttype_smoothshade=off"}),
         {}},
        {"object types text and line art",
         [](ObjectNode *r) {
             // The overlay items come in a fixed order, text, image, line art and smooth shade,
             // whatever the order of the codes in the ticket. Types that are not listed are
             // written as off.
             const int types[] = {5, 3};
             param(plane(r, "Tarvo White"), "color-plane-object-types", V::IntegerList(types, 2));
         },
         with({"plate_separation_5st=on"},
              {"processing_method=selected_object", "overlayonobjecttype_text=on", "overlayonobjecttype_image=off",
               "overlayonobjecttype_lineart=on", "overlayonobjecttype_smoothshade=off"}),
         {}},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterColor>(c);
}

// Shows how far a failure reaches. An unknown value costs only the item of its own step and the
// later steps still run; an exception in the plate step drops all plate and toner items; an
// exception in the rule map leaves no items at all.
TEST(ColourImport, Failures) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Lines steps = {"plate_separation_5st=on", "special_toner_name=white", "use_special_toner=on"};
    // Appends the items of the later steps to the three that come before any of the failing ones,
    // so a row shows by omission which item was lost.
    const auto after = [&](const Lines &more) {
        Lines out = steps;
        out.insert(out.end(), more.begin(), more.end());
        return toner(out);
    };
    const Case cases[] = {
        {"unknown print mode",
         [](ObjectNode *r) {
             // Code 3 has no translation, so specialtoner_printmode is missing while the page
             // range, mirror and processing items still follow.
             number(r, "job-toner-limit-print-mode", 3);
             plane(r, "Tarvo White");
         },
         after({"specialtoner_range_setting=printall", "mirror=off", "processing_method=full"}), {}, {},
         "job-toner-limit-print-mode was 3", 1},
        {"unknown mirror",
         [](ObjectNode *r) {
             // Only the mirror item is missing here; processing_method is written after it and
             // must survive.
             number(r, "job-mirror-surface", 5);
             plane(r, "Tarvo White");
         },
         after({"specialtoner_range_setting=printall", "processing_method=full"}), {}, {},
         "job-mirror-surface was 5", 1},
        {"priority without a plane name",
         [](ObjectNode *r) { number(plane(r, "Tarvo White"), "color-plane-priority", 2); },
         after({"specialtoner_range_setting=printall", "mirror=off", "processing_method=plane",
                "plane_priority=named_plane"}),
         {}, {}, "color-plane-names-in-print-file was ", 1},
        {"unknown priority",
         [](ObjectNode *r) {
             // The plane name is stored before the priority is looked at, so plane_name=special
             // stays although 3 is no known priority. In the row above it is the other way round:
             // the name is missing and the priority is still written.
             ObjectNode *p = plane(r, "Tarvo White");
             number(p, "color-plane-priority", 3);
             text(p, "color-plane-names-in-print-file", "Special");
         },
         after({"specialtoner_range_setting=printall", "mirror=off", "processing_method=plane",
                "plane_name=special"}),
         {}, {}, "color-plane-priority was 3", 1},
        {"plate separation throws: the map stays, no toner item",
         [](ObjectNode *r) { text(plane(r, "Tarvo White"), "color-plane-print", "yes"); },
         rules(kSame, {}), {}, {}, "JT2PSDConverterColor was error"},
        {"a cyan text loses the whole map",
         [](ObjectNode *r) {
             // Method 3 is valid and makes the converter read the cyan value, which is text here
             // where an integer is expected. The items already gathered are lost with it, defaults
             // included.
             number(r, "job-black-substitution-method", 3);
             text(r, "job-black-substitution-cyan", "40");
         },
         {}, {}, {}, "JT2PSDConverterColor was error"},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterColor>(c);
}

// Builds a page range that counts as an exception. The bounds are zero-based, so 4 and 6 are
// expected as the selection 5-7.
ObjectNode *exceptionRange(ObjectNode *root, std::int64_t lower, std::int64_t upper, const char *model) {
    ObjectNode *range = object(root, "job-page-ranges");
    pages(range, "page-range-pages", lower, upper);
    // The media object is what makes the range an exception, even with nothing inside it. Without
    // one, the first row of the next test expects no exception.
    object(range, "page-range-media");
    // A null model leaves the attribute out; the exception for the pages must then still exist,
    // but without a colour item.
    if (model != nullptr) text(range, "page-range-process-color-model", model);
    return range;
}

TEST(ColourImport, ExceptionColour) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    const Case cases[] = {
        {"a range without media is no exception",
         [](ObjectNode *r) {
             // Built by hand because exceptionRange adds a media object to each range it makes.
             ObjectNode *range = object(r, "job-page-ranges");
             pages(range, "page-range-pages", 4, 6);
             text(range, "page-range-process-color-model", "DeviceGray");
         },
         rules(kSame), {}, {}, ""},
        {"no colour model keeps the job's", [](ObjectNode *r) { exceptionRange(r, 4, 6, nullptr); },
         rules(kSame), {"0:"}, {{E_SP_EXCEPTION, L"5-7"}}, ""},
        {"CMYK and gray",
         [](ObjectNode *r) {
             // Pages 0 to 1 become 1-2. A single page keeps both ends, 5-5, unlike the toner page
             // range, where it shrinks to one number.
             exceptionRange(r, 0, 1, "DeviceCMYK");
             exceptionRange(r, 4, 4, "DeviceGray");
         },
         rules(kSame), {"0: exception_color=color", "0: exception_color=blackandwhite"},
         {{E_SP_EXCEPTION, L"1-2"}, {E_SP_EXCEPTION, L"5-5"}}, ""},
        {"another colour model is reported, not stored empty",
         [](ObjectNode *r) { exceptionRange(r, 4, 6, "DeviceRGB"); }, rules(kSame), {}, {},
         "page-range-process-color-model was DeviceRGB", 0},
    };
    for (const Case &c : cases)
        checkConversion<JT2PSDConverterColor>(c);
}

} // namespace

namespace {

using nimbic_test::TicketBuilder;

// The plane comes back as a raw pointer that is not released here; the test hands it on to
// TicketBuilder.
sheaf_int_object_s *colourPlane(const char *name) {
    sheaf_int_object_s *p = nullptr;
    newColorPlane(&p, name);
    return p;
}

// The same rules over a ticket written to JDF and read back.
TEST(ColourImport, ThroughTheJdfReader) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    TicketBuilder t;
    t.integer("job-black-substitution-method", 3).integer("job-black-substitution-cyan", 40);
    t.integer("job-color-rendering-intent", 3).integer("job-mirror-surface", 1);
    sheaf_int_object_s *white = colourPlane("Tarvo White");
    // The page ranges are put on the plane before it is handed to the ticket together with the
    // cyan one.
    t.ranges(white, "color-plane-pages", {{0, 0}, {2, 4}});
    t.objects("job-color-planes", {colourPlane("Cyan"), white});
    // Stops the test here if building the ticket failed, since comparing the items of an
    // incomplete ticket would only hide the real cause.
    ASSERT_EQ(t.status(), 0);
    TempTicket file(t.jdf());
    nimbic_engine::JobTicketSetting parsed(file.wide().c_str());
    const Converted converted = convert<JT2PSDConverterColor>(parsed);
    // Checks the complete list, so the round trip must keep the integers, the order of the planes
    // and the zero-based page ranges: 0 to 0 and 2 to 4 arrive as 1,3-5.
    EXPECT_EQ(converted.items,
              rules(
                  [](Groups &g) {
                      g.intent = {"padc_basic_renderingintent=relative_colorimetric"};
                      g.black = {"bk_color=rich_black", "bk_percent_cyan_setting=off", "bk_percent_cyan=40"};
                  },
                  {"plate_separation_cyan=on", "plate_separation_5st=on", "special_toner_name=white",
                   "use_special_toner=on", "specialtoner_range_setting=printselectedpages",
                   "specialtoner_range=1,3-5", "mirror=on", "processing_method=full"}));
    EXPECT_EQ(converted.log, "");
}

// The importer runs the converter in its slot.
TEST(ColourImport, RunsInThePipeline) {
    nimbic_engine::MagnificationMap::getInstance(L"");
    TicketBuilder t;
    t.text("job-color-profile-reference-output", "Ref 2");
    const Imported imported = importText(t.jdf());
    // Looks only for the presence of a default item, the item from the ticket and the closing
    // toner item. Their order, and whatever else the import yields, is left open.
    for (const char *item : {"padc_cmykprofile_all=printer_setting", "referenceprofile=Ref 2",
                             "use_special_toner=off"})
        EXPECT_NE(std::find(imported.items.begin(), imported.items.end(), item), imported.items.end()) << item;
}

} // namespace
