// Trapping: the BooleanState NoOp of TrappingDetails carries the
// trapping-type codes the other way round ("true" is no trapping, 1 None;
// "false" is trapping, 2 On).
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "EAttrType.h"
#include "StateReader.h"
#include "StateWriter.h"

#include <cstring>
#include <memory>

namespace {

// The trapping-type code of a NoOp code; 0 for none.
long trappingCode(long noOp) { return noOp == 1 ? 1 : noOp == 0 ? 2 : 0; }

// Compares the type names, not the type objects. A null capability or one without a type counts as
// not integer, so callers need no null test of their own.
bool isIntegerType(const CapAttribute *capability) {
    return capability != nullptr && capability->getType() != nullptr &&
           std::strcmp(capability->getType()->toString(), EAttrType::INTEGER_TYPE->toString()) == 0;
}

} // namespace

// A NoOp state allowing true and false with default false arrives as codes 1 and 0 with default 0.
// It is stored as trapping codes 1 and 2 with default 2.
void DevCapReader::readTrappingTypeElements(XMLUtil::DOMElement *root, std::string name,
                                            CapabilityMap &map, std::string xpath, bool relative) {
    std::unique_ptr<CapAttribute> read(
        StateReader::readStateElementByJDFPath(root, name, "BooleanState", xpath, relative));
    if (!isIntegerType(read.get())) return;
    auto *noOp = dynamic_cast<CapIntegerType *>(read.get());
    if (noOp == nullptr) return;
    std::unique_ptr<CapIntegerType> codes(new CapIntegerType(name));
    for (const RangeLong *range : noOp->getRangeList()) {
        // A range with two different bounds has no single NoOp meaning and adds nothing.
        if (range->getLower() != range->getUpper()) continue;
        // trappingCode returns 0 for "no code", so the condition also filters: 0 is never stored.
        if (const long code = trappingCode(range->getLower())) codes->addValue(code);
    }
    if (noOp->hasDefault()) {
        if (const long code = trappingCode(noOp->getDefault())) codes->setDefault(code);
    }
    noDuplicationInsert(map, name, codes.release());
}

// Returns false without writing when the path is empty, the target is null or the capability is
// not an integer one.
bool DevCapWriter::writeTrappingTypeElements(CapAttribute *capability, XMLUtil::DOMElement *target,
                                             std::string jdfPath, bool relative) {
    if (jdfPath.empty() || !isIntegerType(capability) || target == nullptr) return false;
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (codes == nullptr) return false;
    // A string capability, because the state is written with the words "true" and "false".
    CapStringType noOp(codes->getName());
    for (const RangeLong *range : codes->getRangeList()) {
        if (range->getLower() != range->getUpper()) continue;
        if (range->getLower() == 2) noOp.addValue("false");
        if (range->getLower() == 1) noOp.addValue("true");
    }
    // Code 1 gives the default "true" and code 2 "false"; any other default is left out.
    if (codes->hasDefault()) {
        if (codes->getDefault() == 1) noOp.setDefault("true");
        if (codes->getDefault() == 2) noOp.setDefault("false");
    }
    // The caller ignores the result; it still says whether a state was
    // appended.
    return StateWriter::createStateElementByJDFPath(target, &noOp, "BooleanState", jdfPath, relative);
}
