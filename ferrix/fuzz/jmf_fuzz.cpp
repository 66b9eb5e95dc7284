// Reads arbitrary bytes as a received JMF text, writes back what it read
// and deletes it: no crash, leak or hang, whatever the device sends.
#include "Jmf.h"
#include "JmfFactory.h"
#include "JtRuntimeException.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static JmfFactory factory("fuzz");
    std::string text(reinterpret_cast<const char *>(data), size);
    try {
        Jmf *root = factory.newJmf(text.c_str());
        root->toStr();
        factory.deleteJmf(root);
    } catch (const JtRuntimeException &) {
        // refused texts are the expected outcome for most inputs
    }
    return 0;
}
