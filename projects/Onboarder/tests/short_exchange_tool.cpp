// The set-up tool with its device exchange cut short, so that runs against
// devices that never finish need not wait out the real deadline: the whole
// exchange may take ONBOARDER_TEST_EXCHANGE_MS milliseconds (1500 unless
// set). Everything else is the tool's own.
#include "devcap_query.h"
#include "setup.h"

#include <cstdlib>

namespace {

const long kDefaultExchangeMs = 1500;

char *shortQuery(const char *host) {
    onboarder::ExchangeLimits limits;
    const char *ms = std::getenv("ONBOARDER_TEST_EXCHANGE_MS");
    limits.overall =
        std::chrono::milliseconds(ms ? std::strtol(ms, nullptr, 10) : kDefaultExchangeMs);
    return onboarder::getDevCapsString(host, limits);
}

} // namespace

int main(int argc, char **argv) { return onboarder::ToolMain(argc, argv, shortQuery); }
