// A settings store filled from the input, one setting a line, then the whole
// export into a file of this process's own: the generator either fails or
// writes a ticket that libsheaf reads back. Lines (numbers wrap around the
// lists they index; TEXT runs to the end of the line):
//   v N            the job setting of the Nth (item, value) pair of the vocabulary
//   t N TEXT       the Nth dialog item of the job with TEXT as its value
//   s K P N        page P of kind K gets the Nth pair of the vocabulary
//   d K P N TEXT   page P of kind K gets TEXT for the Nth default item of its kind
//   a K P          page P of kind K gets every default item of its kind
//   c K P          the count of the kind's pages reaches P
//   m TEXT         a media-catalog entry
#include "Job.h"
#include "JobTicketImportSetting.h"
#include "KeywordConverter.h"
#include "MagnificationMap.h"

#include <sheaf.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace nimbic_engine;
using varnholt_driver::KeywordConverter;

namespace {

const int kKinds = E_SP_TABSTOCK + 1;
// Page numbers stay small: the export walks every number up to a kind's count.
const unsigned long kMostPages = 256;

void require(bool condition) {
    if (!condition) std::abort();
}

typedef std::pair<std::wstring, std::wstring> Setting;

const std::vector<Setting> &vocabulary() {
    static const std::vector<Setting> pairs = [] {
        std::vector<Setting> all;
        for (const auto &entry : KeywordConverter::mapValuePsd2Nimbic())
            all.emplace_back(entry.first.first, entry.first.second);
        return all;
    }();
    return pairs;
}

const std::vector<std::wstring> &itemNames() {
    static const std::vector<std::wstring> names = [] {
        std::vector<std::wstring> all;
        for (const auto &entry : KeywordConverter::mapItemnamePsd2Nimbic())
            all.push_back(entry.first);
        return all;
    }();
    return names;
}

// The default items of each kind, in the order of its default map.
const std::vector<Setting> &defaults(E_SPECIAL_PAGES_TYPE kind) {
    static const std::vector<std::vector<Setting>> kinds = [] {
        std::vector<std::vector<Setting>> all(kKinds);
        for (int k = 0; k < kKinds; ++k) {
            JobTicketImportSetting::ItemMap items;
            JobTicketImportSetting::getDefaultMap(static_cast<E_SPECIAL_PAGES_TYPE>(k), items);
            all[static_cast<std::size_t>(k)].assign(items.begin(), items.end());
        }
        return all;
    }();
    return kinds[static_cast<std::size_t>(kind)];
}

template <class T> const T *pick(const std::vector<T> &list, unsigned long n) {
    return list.empty() ? nullptr : &list[n % list.size()];
}

// The rest of a line after its fields, one wide character a byte.
std::wstring restOf(std::istringstream &line) {
    std::string text;
    std::getline(line >> std::ws, text);
    return std::wstring(text.begin(), text.end());
}

void applyLine(JobTicketImportSetting &store, const std::string &text) {
    std::istringstream line(text);
    char op = 0;
    unsigned long n = 0, k = 0, p = 0;
    line >> op;
    if (op == 'v' || op == 't') {
        line >> n;
        if (op == 'v') {
            if (const Setting *s = pick(vocabulary(), n))
                store.setExportItemSetting(s->first.c_str(), s->second.c_str());
        } else if (const std::wstring *item = pick(itemNames(), n)) {
            store.setExportItemSetting(item->c_str(), restOf(line).c_str());
        }
        return;
    }
    if (op == 'm') {
        store.setMediacatalogFromPICAttribute(restOf(line).c_str());
        return;
    }
    line >> k >> p;
    const auto kind = static_cast<E_SPECIAL_PAGES_TYPE>(k % kKinds);
    const auto page = static_cast<unsigned int>(p % kMostPages);
    if (op == 's' && (line >> n)) {
        if (const Setting *s = pick(vocabulary(), n))
            store.setExportSpecialPageItemSetting(kind, page, s->first.c_str(), s->second.c_str());
    } else if (op == 'd' && (line >> n)) {
        if (const Setting *s = pick(defaults(kind), n))
            store.setExportSpecialPageItemSetting(kind, page, s->first.c_str(),
                                                  restOf(line).c_str());
    } else if (op == 'a') {
        for (const Setting &s : defaults(kind))
            store.setExportSpecialPageItemSetting(kind, page, s.first.c_str(), s.second.c_str());
        store.countUpSpecialSettingNumber(kind, page);
    } else if (op == 'c') {
        store.countUpSpecialSettingNumber(kind, page);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const std::string path = "/tmp/ticket_export_fuzz_" + std::to_string(::getpid()) + ".jdf";
    MagnificationMap::getInstance(L"copies:0;booklet_creepoffset_mm:1;trimming_cutedge_mm:1;");

    JobTicketImportSetting store;
    std::istringstream input(std::string(reinterpret_cast<const char *>(data), size));
    for (std::string line; std::getline(input, line);) {
        try {
            applyLine(store, line);
        } catch (const std::logic_error &) {
            // a media-catalog entry the store refuses
        }
    }

    std::remove(path.c_str());
    Job job;
    const std::wstring widePath(path.begin(), path.end());
    if (job.generateJobTicket(&store, widePath, L"", L"fuzz", L"1.0.0", L"", L"", true)) {
        sheaf_int_object_s *ticket = nullptr;
        const parser_result_s read = newJobTicketInfoFromURL(&ticket, path.c_str());
        require(read.code == SHEAF_OK && ticket != nullptr);
        destroy(ticket);
    }
    std::remove(path.c_str());
    return 0;
}
