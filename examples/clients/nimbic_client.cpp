// A client of the installed libnimbic: the measurement unit of the user's
// locale, which the library asks libplatform for.
#include <OSDepend.h>
#include <StringUtl.h>

#include <cstdio>
#include <string>

int main() {
    const std::string unit = toUtf8String(OSDepend::getLocaleInformation(nullptr));
    std::printf("nimbic: measurement unit %s\n", unit.c_str());
    return unit == "mm" || unit == "inch" ? 0 : 1;
}
