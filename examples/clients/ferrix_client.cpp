// A client of the installed libferrix: the capability query for a host,
// written and read back.
#include <Jmf.h>
#include <JmfFactory.h>
#include <JtRuntimeException.h>

#include <cstdio>
#include <memory>
#include <string>

int main() {
    try {
        JmfFactory factory("printer.local");
        std::unique_ptr<Jmf> query(factory.newJmf(factory.newMessageQueryDevCap()));
        const std::string text = query->toStr();
        std::unique_ptr<Jmf> read(factory.newJmf(text.c_str()));
        JmfAttribute *messages = read->get(Jmf::MESSAGES);
        const int count = messages ? messages->getNumValues() : 0;
        std::printf("ferrix: a query of %zu bytes with %d message(s)\n", text.size(), count);
        return count == 1 ? 0 : 1;
    } catch (const JtRuntimeException &e) {
        std::fprintf(stderr, "ferrix_client: JMF error, code %d\n", e.getCode());
        return 1;
    }
}
