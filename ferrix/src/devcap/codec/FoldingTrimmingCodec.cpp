// Reading of the folding type, the trimming type and the double-imposition
// cell to rotate.
#include "DevCapReader.h"

#include "DeviceCapFactory.h"
#include "StateReader.h"

#include <memory>

namespace {

const char kNoFold[] = "None";
const char kOutputBinOnly[] = "velacrest:OutputBinOnly";
// The trimming code of a device that trims only in its output bin.
constexpr long kTrimOutputBinOnly = 2;

// A BooleanState read as codes: 1 true, 0 false.
bool allowsTrue(const CapAttribute *state) {
    const auto *codes = dynamic_cast<const CapIntegerType *>(state);
    return codes != nullptr && codes->isValid(1);
}

bool defaultsTrue(const CapAttribute *state) {
    const auto *codes = dynamic_cast<const CapIntegerType *>(state);
    return codes != nullptr && codes->hasDefault() && codes->getDefault() == 1;
}

template <typename T> T *owned(std::unique_ptr<CapAttribute> &state) {
    if (dynamic_cast<T *>(state.get()) == nullptr) return nullptr;
    return static_cast<T *>(state.release());
}

// Appends the value a BooleanState stands for and makes it the default
// when the state's default is true.
void addBooleanOption(CapStringType &capability, const CapAttribute *state, const char *value) {
    if (allowsTrue(state)) capability.addValue(value);
    if (defaultsTrue(state)) capability.setDefault(value);
}

} // namespace

void DevCapReader::readFoldingTypeElements(XMLUtil::DOMElement *root, std::string name,
                                           CapabilityMap &caps, std::string xpath, bool rel) {
    if (root == nullptr || name.empty()) return;
    std::unique_ptr<CapAttribute> catalog(
        StateReader::readStateElementByJDFPath(root, name, "StringState", xpath, rel));
    std::unique_ptr<CapAttribute> noOp(StateReader::readStateElementByJDFPath(
        root, name, "BooleanState", "FoldingParams/@NoOp", rel));
    std::unique_ptr<CapAttribute> binOnly(StateReader::readStateElementByJDFPath(
        root, kOutputBinOnly, "BooleanState", "FoldingParams/@velacrest:OutputBinOnly", rel));
    std::unique_ptr<CapStringType> folding(owned<CapStringType>(catalog));
    DeviceCapFactory factory;
    for (const auto &option :
         {std::make_pair(noOp.get(), kNoFold), std::make_pair(binOnly.get(), kOutputBinOnly)}) {
        if (option.first == nullptr) continue;
        if (!folding) folding.reset(factory.newCapStringType(name));
        if (folding) addBooleanOption(*folding, option.first, option.second);
    }
    if (folding) noDuplicationInsert(caps, name, folding.release());
}

void DevCapReader::readNumberUpImposition(XMLUtil::DOMElement *root, std::string name,
                                          CapabilityMap &caps, std::string xpath, bool rel) {
    std::unique_ptr<CapAttribute> state(
        StateReader::readStateElementByJDFPath(root, name, "NameState", xpath, rel));
    if (!state) return;
    noDuplicationInsert(caps, name, convertStringToInteger(name, state.get(), "NameState"));
}

void DevCapReader::readTrimmingTypeElements(XMLUtil::DOMElement *root, std::string name,
                                            CapabilityMap &caps, std::string xpath, bool rel) {
    if (root == nullptr || name.empty()) return;
    std::unique_ptr<CapAttribute> trimming(
        StateReader::readStateElementByJDFPath(root, name, "BooleanState", xpath, rel));
    std::unique_ptr<CapAttribute> binOnly(StateReader::readStateElementByJDFPath(
        root, kOutputBinOnly, "BooleanState", "TrimmingParams/@velacrest:OutputBinOnly", rel));
    std::unique_ptr<CapIntegerType> type(owned<CapIntegerType>(trimming));
    if (!type && !binOnly) return;
    if (!type) type.reset(new CapIntegerType("trimming-type"));
    if (binOnly) {
        type->addValue(kTrimOutputBinOnly);
        if (defaultsTrue(binOnly.get())) type->setDefault(kTrimOutputBinOnly);
    }
    noDuplicationInsert(caps, name, type.release());
}
