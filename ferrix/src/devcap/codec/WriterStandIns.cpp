// Stand-ins for the codec family writers not built yet: each writes
// nothing, logs the capability it was given and frees what it takes over.
// A family replaces a stand-in by deleting it here and building the routine
// in its own file.
#include "DevCapWriter.h"

#include "DevCapUtil.h"

#include <initializer_list>

namespace {

const std::string kNotWritten = "Error: Do not know how to write special handling attribute 2 ";

// Logs the first capability given, or the fallback name when none is.
void notWritten(std::initializer_list<const CapAttribute *> given, const char *fallback) {
    for (const CapAttribute *capability : given) {
        if (capability != nullptr) {
            DevCapUtil::OUT(kNotWritten + capability->getName());
            return;
        }
    }
    DevCapUtil::OUT(kNotWritten + fallback);
}

} // namespace

// Black and toner control.
}

}

}

}

}

}

}

}

}

}

// Marks, finishing, special sheets and layout.

void DevCapWriter::writeUnusedTabs(XMLUtil::DOMElement *, CapAttribute *capability, bool) {
    notWritten({capability}, "");
}

bool DevCapWriter::writeInsertSheetInsertSheetTextElements(CapAttribute *capability,
                                                           XMLUtil::DOMElement *, std::string,
                                                           bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeNumberUpElements(CapIntegerType *x, CapIntegerType *y,
                                         CapIntegerType *copies, XMLUtil::DOMElement *, std::string,
                                         bool) {
    notWritten({x, y, copies}, "job-number-up-x");
}

bool DevCapWriter::writeNumberUpPresentationOrder(CapAttribute *capability, XMLUtil::DOMElement *,
                                                  std::string, bool) {
    notWritten({capability}, "");
    return false;
}

void DevCapWriter::writeNumberUpImposition(XMLUtil::DOMElement *, CapAttribute *capability,
                                           std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeInsertAndOrInterleaveSheets(XMLUtil::DOMElement *, CapAttribute *capability,
                                                    std::string, bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeJogOffset(XMLUtil::DOMElement *, CapAttribute *capability, std::string,
                                  bool) {
    notWritten({capability}, "");
}

void DevCapWriter::writeSeparatorSheetType(XMLUtil::DOMElement *, CapAttribute *separatorSheets,
                                           CapAttribute *sheetMedia, CapAttribute *sheetType,
                                           CapabilityMap &, std::string, bool) {
    notWritten({separatorSheets, sheetMedia, sheetType}, "job-separator-sheets");
}

void DevCapWriter::writeBannerSheetType(XMLUtil::DOMElement *, CapAttribute *bannerSheets,
                                        CapAttribute *sheetMedia, CapAttribute *sheetType,
                                        CapAttribute *sheetText, std::string, bool) {
    notWritten({bannerSheets, sheetMedia, sheetType, sheetText}, "job-banner-sheets");
}

