// One XYPairState made of copies of two number capabilities, for the codec
// families that write a pair from two children.
#ifndef FERRIX_CODEC_PAIR_STATE_H
#define FERRIX_CODEC_PAIR_STATE_H

#include "CapDoubleType.h"
#include "CapXYPairType.h"
#include "StateWriter.h"

#include <string>

namespace codec_pair {

// Writes the pair at the JDF path; nothing unless both are number
// capabilities. True when the state was appended.
inline bool writeNumberPair(XMLUtil::DOMElement *root, CapAttribute *x, CapAttribute *y, const std::string &jdfPath,
                            bool relative) {
    auto *xNumber = dynamic_cast<CapDoubleType *>(x);
    auto *yNumber = dynamic_cast<CapDoubleType *>(y);
    if (root == nullptr || xNumber == nullptr || yNumber == nullptr || jdfPath.empty()) return false;
    CapXYPairType pair("Dimension", new CapDoubleType(*xNumber), new CapDoubleType(*yNumber));
    // The pair's base is not public: the State writer takes it by its kind.
    return StateWriter::createStateElementByJDFPath(root, (CapAttribute *)&pair, "XYPairState", jdfPath, relative);
}

} // namespace codec_pair

#endif // FERRIX_CODEC_PAIR_STATE_H
