// A client of the installed libplatform: a property list read from its XML
// form, and a new UUID.
#include <platform/locale.h>
#include <platform/property_list.h>
#include <platform/uuid.h>

#include <cstdio>
#include <string>

int main() {
    const auto result = platform::readPropertyList(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\"><dict><key>unit</key><string>mm</string></dict></plist>\n");
    if (!result) {
        std::fprintf(stderr, "platform_client: %s\n", result.error.c_str());
        return 1;
    }
    const std::string uuid = platform::Uuid::generate().toString();
    std::printf("platform: property list read, uuid %s, metric %s\n", uuid.c_str(),
                platform::uses_metric_system() ? "yes" : "no");
    return uuid.size() == 36 ? 0 : 1;
}
