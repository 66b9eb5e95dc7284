// Chunked-keyword decoder: base64, inflate and property list over any
// text, bounded by the inflate limit.
#include "model/DynamicPPD.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    // Raw input is tried as a zlib stream too, so the fuzzer reaches inflate
    // whether or not the text is base64.
    auto raw = QV27T4W8_CLS_DynamicPPDReader::decompressByteData(Bytes(data, data + size));
    auto bytes = QV27T4W8_CLS_DynamicPPDReader::decodeBase64String(text);
    decltype(raw) inflated;
    if (bytes) inflated = QV27T4W8_CLS_DynamicPPDReader::decompressByteData(*bytes);
    for (const auto &out : {inflated, raw})
        if (out) platform::readPropertyList(std::string(out->begin(), out->end()));
    return 0;
}
