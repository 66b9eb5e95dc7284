// FerrixIndex.h - the loaded FERRIX attribute table indexed by class and
// row name, so reading and writing look rows up in O(log n). Built from the
// parsed table with the XML layer when the first factory loads it; it
// answers exactly what the path reads of the table would.
#ifndef FERRIX_FERRIX_INDEX_H
#define FERRIX_FERRIX_INDEX_H

#include "XMLUtil.h"

#include <map>
#include <string>
#include <vector>

struct FerrixRow {
    std::string name; // the row element's name, such as DEV_STATUS
    std::string type; // String, Integer, Double, Boolean, JtTimePeriod, Enumeration, Object
    std::string xpath;
    std::string enumName;
    std::string maxChars; // NrMaxChar as written, empty when absent
};

class FerrixIndex {
  public:
    explicit FerrixIndex(const XMLUtil::DOMElement *root);

    // row - the first row of that name in the first class of that name.
    const FerrixRow *row(const std::string &className, const std::string &rowName) const;
    // rows - the class's rows in document order; null for an unknown class.
    const std::vector<FerrixRow> *rows(const std::string &className) const;

    // current - the index of the loaded table; null while no factory holds
    // one or when the table did not parse. Set under the factories' lock.
    static const FerrixIndex *current();
    static void install(const FerrixIndex *index);

  private:
    std::map<std::string, std::vector<FerrixRow>> classes;
};

#endif // FERRIX_FERRIX_INDEX_H
