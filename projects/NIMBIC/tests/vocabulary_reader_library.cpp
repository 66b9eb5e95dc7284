#include "vocabulary_reader_library.h"

#include "NimbicItemDefinition.h"
#include "VarnholtPsd.h"

namespace {

// Copied by this library's load-time initialiser, which the dynamic loader
// runs after libnimbic's.
const std::wstring psdCopy(varnholt_driver::psd::pwmk_font::itemname);
const std::wstring nimbicCopy(varnholt_driver::nimbic::slipsheet::itemname);

} // namespace

const std::wstring &psdCopyAtLoad() {
    return psdCopy;
}

const std::wstring &nimbicCopyAtLoad() {
    return nimbicCopy;
}

const std::wstring *psdAddressSeenByReader() {
    return &varnholt_driver::psd::staple::off;
}

const std::wstring *nimbicAddressSeenByReader() {
    return &varnholt_driver::nimbic::can_duplex::back;
}
