// Number-up below LayoutPreparationParams: the NumberUp cell counts as
// whole numbers, step and repeat, the presentation order as decimal texts
// and the cell of a double imposition to rotate.
#include "CodecText.h"
#include "DevCapJtObjectMap.h"
#include "DevCapReader.h"
#include "DevCapWriter.h"
#include "DeviceCapFactory.h"
#include "JDFUtil.h"
#include "StateReader.h"
#include "StateWriter.h"
#include "Util.h"

#include <climits>
#include <memory>
#include <string>

namespace {

const char kStepRepeatPath[] = "LayoutPreparationParams/@StepRepeat";
const char kPresentationOrderPath[] = "LayoutPreparationParams/@velacrest:PresentationOrder";
const char kPresentationOrder[] = "velacrest:PresentationOrder";
const char kCellToRotate[] = "job-number-up-double-imposition-cell-to-rotate";

struct PairDeleter {
    void operator()(CapXYPairType *pair) const { delete (CapAttribute *)pair; }
};
using PairHolder = std::unique_ptr<CapXYPairType, PairDeleter>;

// The state as an XY pair, or null (and freed) when it is none.
PairHolder asPair(CapAttribute *state) {
    if (state != nullptr && state->getType() != EAttrType::XYPAIR_TYPE) {
        delete state;
        return PairHolder();
    }
    return PairHolder((CapXYPairType *)state);
}

// The step-and-repeat product of the two defaults; false on overflow.
bool product(long x, long y, long &result) { return !__builtin_mul_overflow(x, y, &result); }

bool singleValue(const RangeLong *range, long &value) {
    if (range == nullptr || range->getLower() != range->getUpper()) return false;
    value = range->getLower();
    return true;
}

// The keyword of a code of the named table; empty for a code beyond int.
std::string keyword(const std::string &name, long code, const std::string &kind) {
    if (code < INT_MIN || code > INT_MAX) return std::string();
    return DevCapJtObjectMap::getJDFValue(name, static_cast<int>(code), kind);
}

} // namespace

void DevCapReader::readNumberUpElements(XMLUtil::DOMElement *root, std::string, std::string,
                                        CapabilityMap &map, std::string jdfPath, bool relative) {
    PairHolder pair = asPair(StateReader::readStateElementByJDFPath(root, "NumberUp", "XYPairState", jdfPath, relative));
    if (!pair) return;
    std::unique_ptr<CapIntegerType> xCopy(copyToCapIntegerType(pair->getXCapability(), "x"));
    std::unique_ptr<CapIntegerType> yCopy(copyToCapIntegerType(pair->getYCapability(), "y"));
    if (!xCopy || !yCopy) return;

    std::unique_ptr<CapIntegerType> x(new CapIntegerType("job-number-up-x"));
    std::unique_ptr<CapIntegerType> y(new CapIntegerType("job-number-up-y"));
    for (const RangeLong *range : xCopy->getRangeList()) x->addRange(range->getLower(), range->getUpper());
    for (const RangeLong *range : yCopy->getRangeList()) y->addRange(range->getLower(), range->getUpper());
    long cells = 0;
    bool hasProduct = false;
    if (xCopy->hasDefault() && yCopy->hasDefault()) {
        x->setDefault(xCopy->getDefault());
        y->setDefault(yCopy->getDefault());
        hasProduct = product(xCopy->getDefault(), yCopy->getDefault(), cells);
    }
    noDuplicationInsert(map, x->getName(), x.get());
    x.release();
    noDuplicationInsert(map, y->getName(), y.get());
    y.release();

    std::unique_ptr<CapAttribute> step(
        StateReader::readStateElementByJDFPath(root, "StepRepeat", "IntegerState", kStepRepeatPath, relative));
    if (!step) return;
    std::unique_ptr<CapIntegerType> copies(new CapIntegerType("job-number-up-copies"));
    copies->addValue(1);
    const auto *stepRepeat = dynamic_cast<CapIntegerType *>(step.get());
    if (stepRepeat != nullptr && stepRepeat->hasDefault() && hasProduct && cells > 0 &&
        stepRepeat->getDefault() == cells) {
        copies->setDefault(1);
    }
    noDuplicationInsert(map, copies->getName(), copies.get());
    copies.release();
}

void DevCapReader::readNumberUpPresentationOrder(XMLUtil::DOMElement *root, std::string, CapabilityMap &map,
                                                 std::string, bool relative) {
    std::unique_ptr<CapAttribute> state(StateReader::readStateElementByJDFPath(
        root, kPresentationOrder, "StringState", kPresentationOrderPath, relative));
    const auto *texts = dynamic_cast<CapStringType *>(state.get());
    if (texts == nullptr) return;
    std::unique_ptr<CapIntegerType> order(new CapIntegerType("job-number-up-presentation-order"));
    // The codes are ints on the device side: a longer number saturates.
    for (const LocalizedString *value : texts->getValueList()) {
        order->addValue(codec_text::leadingNumber(value->getName(), INT_MIN, INT_MAX));
    }
    if (texts->hasDefault()) {
        const long wanted = codec_text::leadingNumber(texts->getDefault(), INT_MIN, INT_MAX);
        for (const RangeLong *range : order->getRangeList()) {
            long value = 0;
            if (singleValue(range, value) && value == wanted) {
                order->setDefault(wanted);
                break;
            }
        }
    }
    noDuplicationInsert(map, order->getName(), order.get());
    order.release();
}

bool DevCapWriter::writeNumberUpElements(CapIntegerType *x, CapIntegerType *y, CapIntegerType *copies,
                                         XMLUtil::DOMElement *root, std::string jdfPath, bool relative) {
    if (root == nullptr || jdfPath.empty()) return false;
    if (x != nullptr) validateCapIntegerDefault(x);
    if (y != nullptr) validateCapIntegerDefault(y);
    const bool stepRepeat = copies != nullptr && copies->isValid(1);

    std::unique_ptr<CapDoubleType> across(new CapDoubleType("X"));
    std::unique_ptr<CapDoubleType> down(new CapDoubleType("Y"));
    std::string pairList, stepList, defaults;
    bool bothDefaults = false;
    long cells = 0;
    if (x != nullptr || y != nullptr) {
        std::unique_ptr<CapIntegerType> missing;
        if (x == nullptr || y == nullptr) {
            missing.reset(new CapIntegerType(x == nullptr ? "job-number-up-x" : "job-number-up-y"));
            missing->addValue(1);
            (x == nullptr ? x : y) = missing.get();
        }
        if (x->hasDefault()) across->setDefault(static_cast<double>(x->getDefault()));
        if (y->hasDefault()) down->setDefault(static_cast<double>(y->getDefault()));
        if (x->hasDefault() != y->hasDefault()) (x->hasDefault() ? y : x)->setDefault(1);
        bothDefaults = x->hasDefault() && y->hasDefault();
        PairHolder cellsPair(new CapXYPairType("NumberUp", copyToCapDoubleType(x, "X"), copyToCapDoubleType(y, "Y")));
        pairList = Util::trim(cellsPair->getAllowedValueListAsInt());
        stepList = Util::trim(cellsPair->getAllowedValueListStep());
        if (bothDefaults) defaults = Util::trim(cellsPair->getDefaultXYAsInt());
        if (bothDefaults && !product(x->getDefault(), y->getDefault(), cells)) bothDefaults = false;
    }

    PairHolder numberUp(new CapXYPairType("NumberUp", across.release(), down.release()));
    if (StateWriter::createStateElementByJDFPath(root, (CapAttribute *)numberUp.get(), "XYPairState", jdfPath,
                                                 relative)) {
        XMLUtil::DOMElement *state =
            XMLUtil::getElementByXPath(root, JDFUtil::JDFPathToDevCapPath(jdfPath, "XYPairState", relative));
        if (state != nullptr) {
            if (!pairList.empty()) codec_text::setAttributeOf(state, "AllowedValueList", pairList.c_str());
            if (!defaults.empty()) {
                codec_text::setAttributeOf(state, "DefaultValue", defaults.c_str());
                codec_text::setAttributeOf(state, "HasDefault", nullptr);
            } else {
                codec_text::setAttributeOf(state, "DefaultValue", nullptr);
                codec_text::setAttributeOf(state, "HasDefault", "false");
            }
        }
    }

    if (stepRepeat) {
        // The product of the cell defaults stands as the StepRepeat default
        // when step and repeat is the default, so that reading brings the
        // copies' default back.
        const bool withDefault = copies->hasDefault() && copies->getDefault() == 1 && bothDefaults;
        CapIntegerType step("StepRepeat");
        if (StateWriter::createStateElementByJDFPath(root, &step, "IntegerState", kStepRepeatPath, relative)) {
            XMLUtil::DOMElement *state = XMLUtil::getElementByXPath(
                root, JDFUtil::JDFPathToDevCapPath(kStepRepeatPath, "IntegerState", relative));
            if (state != nullptr) {
                if (!pairList.empty()) codec_text::setAttributeOf(state, "AllowedValueList", stepList.c_str());
                if (withDefault) {
                    codec_text::setAttributeOf(state, "DefaultValue", std::to_string(cells).c_str());
                    codec_text::setAttributeOf(state, "HasDefault", nullptr);
                } else {
                    codec_text::setAttributeOf(state, "DefaultValue", nullptr);
                    codec_text::setAttributeOf(state, "HasDefault", "false");
                }
            }
        }
    }
    return true;
}

bool DevCapWriter::writeNumberUpPresentationOrder(CapAttribute *capability, XMLUtil::DOMElement *root,
                                                  std::string jdfPath, bool relative) {
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (root == nullptr || codes == nullptr || jdfPath.empty() || codes->getType() != EAttrType::INTEGER_TYPE) {
        return false;
    }
    CapStringType order(kPresentationOrder);
    order.setState(CapStringType::STRING_STATE);
    for (const RangeLong *range : codes->getRangeList()) {
        long value = 0;
        if (singleValue(range, value)) order.addValue(std::to_string(value));
    }
    if (codes->hasDefault()) {
        for (const RangeLong *range : codes->getRangeList()) {
            long value = 0;
            if (singleValue(range, value) && value == codes->getDefault()) {
                order.setDefault(std::to_string(value));
                break;
            }
        }
    }
    StateWriter::createStateElementByJDFPath(root, &order, "StringState", kPresentationOrderPath, relative);
    return true;
}

void DevCapWriter::writeNumberUpImposition(XMLUtil::DOMElement *root, CapAttribute *capability, std::string jdfPath,
                                           bool relative) {
    auto *codes = dynamic_cast<CapIntegerType *>(capability);
    if (root == nullptr || codes == nullptr || jdfPath.empty()) return;
    CapStringType cells(kCellToRotate);
    const std::string name = codes->getName();
    const std::vector<RangeLong *> ranges = codes->getRangeList();
    for (const RangeLong *range : ranges) {
        const std::string text = keyword(name, range->getLower(), "NameState");
        if (!text.empty()) cells.addValue(text);
    }
    if (codes->hasDefault()) {
        const std::string text = keyword(name, codes->getDefault(), "NameState");
        bool matched = ranges.empty();
        for (const RangeLong *range : ranges) matched = matched || range->getLower() == codes->getDefault();
        if (matched && !text.empty()) cells.setDefault(text);
    }
    insertOrUpdateState(root, &cells, jdfPath, "NameState", relative);
}
