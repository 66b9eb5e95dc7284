// A client of the installed libsheaf, libferrix and libnimbic together.
#include <Jmf.h>
#include <JmfFactory.h>
#include <OSDepend.h>
#include <StringUtl.h>
#include <sheaf.h>

#include <cstdio>
#include <memory>
#include <string>

// Uses the three libraries in one process: creates and destroys a sheaf document, then serialises
// a ferrix query and reads nimbic's unit, which it prints without checking.
int main() {
    sheaf_int_object_s *document = nullptr;
    if (newDocument(&document, "client.pdf") != SHEAF_OK) return 1;
    // No job was made from the document, so main destroys it itself.
    destroy(document);
    JmfFactory factory("printer.local");
    std::unique_ptr<Jmf> query(factory.newJmf(factory.newMessageQueryDevCap()));
    const std::string unit = toUtf8String(OSDepend::getLocaleInformation(nullptr));
    std::printf("sheaf, ferrix, nimbic: a document, a query of %zu bytes, unit %s\n",
                query->toStr().size(), unit.c_str());
    return 0;
}
