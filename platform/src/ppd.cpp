// The only source that calls libcups' PPD functions, deprecated since 2.4.
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

#include "platform/ppd.h"
#include "platform/machine_text.h"

#include <cups/ppd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

std::string text(const char *s) { return s ? s : ""; }

PpdOption toOption(const ppd_option_t *option) {
    PpdOption out;
    out.keyword = option->keyword;
    out.text = option->text[0] ? option->text : option->keyword;
    out.defaultChoice = option->defchoice;
    for (int i = 0; i < option->num_choices; ++i) {
        const ppd_choice_t &c = option->choices[i];
        out.choices.push_back({c.choice, c.text[0] ? c.text : c.choice, c.marked != 0});
    }
    return out;
}

} // namespace

std::shared_ptr<PpdDocument> PpdDocument::open(const std::string &path, std::string *error) {
    ppd_file_t *ppd = ppdOpenFile(path.c_str());
    if (!ppd) {
        if (error) {
            int line = 0;
            ppd_status_t status = ppdLastError(&line);
            *error = "cannot open PPD \"" + path + "\": " + ppdErrorString(status) + " on line " +
                     std::to_string(line);
        }
        return nullptr;
    }
    ppdMarkDefaults(ppd);
    return std::shared_ptr<PpdDocument>(new PpdDocument(ppd));
}

PpdDocument::~PpdDocument() { ppdClose(handle_); }

std::vector<PpdAttribute> ppdAttributes(PpdHandle ppd) {
    std::vector<PpdAttribute> out;
    if (!ppd) return out;
    for (int i = 0; i < ppd->num_attrs; ++i) {
        const ppd_attr_t *attr = ppd->attrs[i];
        out.push_back({attr->name, attr->spec, text(attr->value)});
    }
    return out;
}

std::optional<std::string> ppdAttributeValue(PpdHandle ppd, const std::string &keyword) {
    if (!ppd) return std::nullopt;
    // ppdFindAttr compares case-blind; the first exact match in file order counts.
    for (int i = 0; i < ppd->num_attrs; ++i) {
        const ppd_attr_t *attr = ppd->attrs[i];
        if (keyword == attr->name) return text(attr->value);
    }
    return std::nullopt;
}

std::vector<std::string> ppdOptionKeywords(PpdHandle ppd) {
    std::vector<std::string> out;
    if (!ppd) return out;
    for (ppd_option_t *o = ppdFirstOption(ppd); o; o = ppdNextOption(ppd)) out.push_back(o->keyword);
    return out;
}

std::optional<PpdOption> ppdFindOption(PpdHandle ppd, const std::string &keyword) {
    if (!ppd) return std::nullopt;
    const ppd_option_t *option = ::ppdFindOption(ppd, keyword.c_str());
    if (!option) return std::nullopt;
    return toOption(option);
}

bool ppdHasChoice(PpdHandle ppd, const std::string &option, const std::string &choice) {
    if (!ppd) return false;
    ppd_option_t *o = ::ppdFindOption(ppd, option.c_str());
    return o && ::ppdFindChoice(o, choice.c_str()) != nullptr;
}

std::optional<std::string> ppdMarkedChoice(PpdHandle ppd, const std::string &option) {
    if (!ppd) return std::nullopt;
    const ppd_choice_t *choice = ::ppdFindMarkedChoice(ppd, option.c_str());
    if (!choice) return std::nullopt;
    return std::string(choice->choice);
}

std::optional<PpdPageSize> ppdPageSize(PpdHandle ppd, const std::string &name) {
    if (!ppd || name.empty()) return std::nullopt;
    const ppd_size_t *size = ::ppdPageSize(ppd, name.c_str());
    if (!size || (size->width == 0 && size->length == 0)) return std::nullopt;
    // libcups answers the marked size for a null name and a custom record
    // for "Custom.WxH": only a record of this exact name counts.
    if (name != size->name) return std::nullopt;
    return PpdPageSize{size->name, size->width, size->length};
}

std::optional<std::vector<std::string>> ppdGroupOptions(PpdHandle ppd, const std::string &group) {
    if (!ppd) return std::nullopt;
    for (int i = 0; i < ppd->num_groups; ++i) {
        const ppd_group_t &g = ppd->groups[i];
        if (!ascii_equal_ignoring_case(g.name, group)) continue;
        std::vector<std::string> out;
        for (int j = 0; j < g.num_options; ++j) out.push_back(g.options[j].keyword);
        return out;
    }
    return std::nullopt;
}

bool ppdMark(PpdHandle ppd, const std::string &option, const std::string &choice) {
    if (!ppdHasChoice(ppd, option, choice)) return false;
    ppdMarkOption(ppd, option.c_str(), choice.c_str());
    return true;
}

int ppdConflictCount(PpdHandle ppd) { return ppd ? ppdConflicts(ppd) : 0; }

} // namespace platform
