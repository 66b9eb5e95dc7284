// A client of the installed libplatform: a property list read from its XML
// form, a new UUID and, as a print dialog host does, the plug-in loaded from
// its bundle (the module finds the libraries it needs on its own).
//
// usage: platform_client bundle
#include <platform/bundle.h>
#include <platform/print_dialog.h>
#include <platform/property_list.h>
#include <platform/uuid.h>

#include <cstdio>
#include <string>

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: platform_client bundle\n");
        return 2;
    }
    const auto result = platform::readPropertyList(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>unit</key><string>mm</string></dict></plist>\n");
    if (!result) {
        std::fprintf(stderr, "platform_client: %s\n", result.error.c_str());
        return 1;
    }
    const std::string uuid = platform::Uuid::generate().toString();
    auto bundle = platform::Bundle::open(argv[1]);
    if (!bundle) {
        std::fprintf(stderr, "platform_client: no bundle at %s\n", argv[1]);
        return 1;
    }
    std::string error;
    auto plugin = platform::loadPrintDialogPlugin(bundle, &error);
    if (!plugin) {
        std::fprintf(stderr, "platform_client: %s\n", error.c_str());
        return 1;
    }
    std::printf("platform: property list read, uuid %s, plug-in of %s loaded\n", uuid.c_str(),
                bundle->identifier().c_str());
    return 0;
}
