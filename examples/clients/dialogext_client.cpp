// A client of the installed dialogext: the model library's helpers, whose
// headers name platform's types and libxml2's.
//
// usage: dialogext_client bundle
#include <model/MeasurementUnitConverter.h>
#include <model/PSDParser.h>
#include <model/TextSplit.h>

#include <platform/bundle.h>

#include <cstdio>
#include <optional>
#include <string>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: dialogext_client bundle\n");
        return 2;
    }
    if (splitString("a;b;", ";").size() != 3) return 1;
    auto bundle = platform::Bundle::open(argv[1]);
    const auto papers = bundle ? bundle->pathForResource("papers", "plist") : std::nullopt;
    if (!papers) {
        std::fprintf(stderr, "dialogext_client: no papers.plist in %s\n", argv[1]);
        return 1;
    }
    const std::string length = QV27T4W8_CLS_MeasurementUnitConverter::stringValueForIntValue(2970, 1);
    std::printf("dialogext: %s, 2970e-1 as %s\n", papers->c_str(), length.c_str());
    return length.empty() ? 1 : 0;
}
