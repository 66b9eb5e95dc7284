// FerrixIndex.cpp - the attribute table's class and row index.
#include "FerrixIndex.h"

#include <xercesc/dom/DOMElement.hpp>

namespace {
// Borrowed pointer: nothing here deletes it, so whoever installed an index must replace it or
// install null before destroying it.
const FerrixIndex *installed = nullptr;
}

// A null root skips the loop and leaves an index in which every lookup gives null.
FerrixIndex::FerrixIndex(const XMLUtil::DOMElement *root) {
    for (const XMLUtil::DOMElement *cls = root ? root->getFirstElementChild() : nullptr; cls;
         cls = cls->getNextElementSibling()) {
        auto inserted = classes.emplace(XMLUtil::getNodeName(cls), std::vector<FerrixRow>());
        if (!inserted.second) continue; // the first class of a name is the one found
        // Duplicate row names are kept in document order, which is what lets row return the first
        // of them by scanning from the front.
        for (const XMLUtil::DOMElement *row = cls->getFirstElementChild(); row;
             row = row->getNextElementSibling())
            inserted.first->second.push_back({XMLUtil::getNodeName(row),
                                              XMLUtil::getAttributeByPathName(row, "@Type"),
                                              XMLUtil::getAttributeByPathName(row, "@XPath"),
                                              XMLUtil::getAttributeByPathName(row, "@EnumName"),
                                              XMLUtil::getAttributeByPathName(row, "@NrMaxChar")});
    }
}

const FerrixRow *FerrixIndex::row(const std::string &className, const std::string &rowName) const {
    const std::vector<FerrixRow> *all = rows(className);
    if (!all) return nullptr;
    for (const FerrixRow &r : *all)
        if (r.name == rowName) return &r;
    return nullptr;
}

// A known class without rows gives an empty vector, not null. The pointer leads into the index
// itself and lasts only as long as that does.
const std::vector<FerrixRow> *FerrixIndex::rows(const std::string &className) const {
    auto found = classes.find(className);
    return found == classes.end() ? nullptr : &found->second;
}

const FerrixIndex *FerrixIndex::current() {
    return installed;
}

void FerrixIndex::install(const FerrixIndex *index) {
    installed = index;
}
