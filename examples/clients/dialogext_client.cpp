// A client of the installed dialogext: the model library's text helpers,
// and the installed plug-in bundle loaded as the print dialog loads it.
//
// usage: dialogext_client bundle
#include <model/MeasurementUnitConverter.h>
#include <model/PSDParser.h>
#include <model/TextSplit.h>

#include <platform/bundle.h>
#include <platform/print_dialog.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialogext_client bundle\n");
        return 2;
    }
    if (splitString("a;b;", ";").size() != 3) return 1;
    auto bundle = platform::Bundle::open(argv[1]);
    if (!bundle) {
        std::fprintf(stderr, "dialogext_client: no bundle at %s\n", argv[1]);
        return 1;
    }
    std::string error;
    auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
    if (!plugin) {
        std::fprintf(stderr, "dialogext_client: %s\n", error.c_str());
        return 1;
    }
    std::printf("dialogext: loaded the plug-in of %s\n", bundle->identifier().c_str());
    return 0;
}
