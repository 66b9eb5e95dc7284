// Tickets whose import succeeds or leaves settings unset, in the job, on an
// exception page or in a converter that fails, shared by the tests of the
// import's result in libnimbic and in the dialog.
//
// A converter fails the way it does in a process that was never handed a
// magnification list: while a WithheldMagnification lives, the map's
// accessor throws for converters as it does then. The accessor is replaced
// in the binary that includes this header, so one source file of a binary
// includes it.
#ifndef NIMBIC_TESTS_IMPORT_RESULT_TICKETS_H
#define NIMBIC_TESTS_IMPORT_RESULT_TICKETS_H

#include "MagnificationMap.h"

#include "ticket_builder.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <sheaf.h>

#include <stdexcept>
#include <string>

namespace nimbic_test {

inline bool &magnificationWithheld() {
    static bool withheld = false;
    return withheld;
}

class WithheldMagnification {
  public:
    WithheldMagnification() { magnificationWithheld() = true; }
    ~WithheldMagnification() { magnificationWithheld() = false; }
    WithheldMagnification(const WithheldMagnification &) = delete;
    WithheldMagnification &operator=(const WithheldMagnification &) = delete;
};

// An input tray no tray of the printer answers.
inline void unknownTray(TicketBuilder &ticket) {
    sheaf_int_object_s *media = nullptr;
    newMedia(&media, nullptr);
    setStringAttribute(media, "media-input-tray-name", "Tray-9");
    ticket.object("job-media", media);
}

// Pages 3 to 5 on media of their own, an exception page, with one page
// cell; returns the cell.
inline sheaf_int_object_s *exceptionPage(TicketBuilder &ticket) {
    sheaf_int_range_s *pages = nullptr, *cells = nullptr;
    sheaf_int_object_s *media = nullptr, *range = nullptr, *cell = nullptr;
    newRange(&pages, 2, 4);
    newMedia(&media, nullptr);
    newPageRange(&range, pages, media);
    newRange(&cells, 0, -1);
    newPageCellInfo(&cell, cells);
    setObjectAttribute(range, "page-range-page-cells", cell);
    ticket.objects("job-page-ranges", {range});
    return cell;
}

// The exception page's image anchored Right/Top, which the dialog's
// exception page cannot hold.
inline void exceptionAnchoredRightTop(TicketBuilder &ticket) {
    const int kRight = 4, kTop = 5;
    sheaf_int_object_s *cell = exceptionPage(ticket);
    setIntegerAttribute(cell, "page-cell-fit-policy-position-x", kRight);
    setIntegerAttribute(cell, "page-cell-fit-policy-position-y", kTop);
}

// The exception page's image shifted, a length the finishing converter
// scales by the item's magnification.
inline void exceptionImageShift(TicketBuilder &ticket) {
    sheaf_int_object_s *cell = exceptionPage(ticket);
    setDoubleAttribute(cell, "page-cell-image-shift-front-x", 10);
    setDoubleAttribute(cell, "page-cell-image-shift-front-y", 10);
}

} // namespace nimbic_test

// Throws for a converter's call while the list is withheld; otherwise the
// library's own accessor answers. Visible, so that the library's calls reach
// it.
__attribute__((visibility("default"))) boost::shared_ptr<nimbic_engine::MagnificationMap>
nimbic_engine::MagnificationMap::getInstance(const wchar_t *text) {
    using Accessor = boost::shared_ptr<MagnificationMap> (*)(const wchar_t *);
    static const Accessor library = reinterpret_cast<Accessor>(
        dlsym(RTLD_NEXT, "_ZN13nimbic_engine16MagnificationMap11getInstanceEPKw"));
    if (library == nullptr) {
        std::fputs("import_result_tickets.h: libnimbic's MagnificationMap::getInstance not found\n", stderr);
        std::abort();
    }
    if (text == nullptr && nimbic_test::magnificationWithheld())
        throw std::domain_error("MagnificationMap: Initilizing with no data.");
    return library(text);
}

#endif // NIMBIC_TESTS_IMPORT_RESULT_TICKETS_H
