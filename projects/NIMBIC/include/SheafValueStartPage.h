// Where a sheet starts: page, side and usage, with libsheaf's codes.
#ifndef NIMBIC_SHEAF_VALUE_START_PAGE_H
#define NIMBIC_SHEAF_VALUE_START_PAGE_H

#include "SheafValueBase.h"

namespace SheafAttrValTypes {

enum eSHEET_SIDE : int { SHEET_SIDE_NOT_SET = 0, SHEET_SIDE_BACK = 1, SHEET_SIDE_FRONT = 2 };
enum eSHEET_USAGE : int {
    SHEET_USAGE_NOT_SET = 0,
    SHEET_USAGE_COVER = 1,
    SHEET_USAGE_DESIGNATION_SHEET = 2
};

class NIMBIC_API StartPage {
  public:
    StartPage(int page, eSHEET_SIDE side, eSHEET_USAGE usage)
        : m_page(page), m_side(side), m_usage(usage) {}
    // Codes as libsheaf reports them: side and usage are kept only when both
    // are known codes, else both become "not set".
    StartPage(int page, int side, int usage);
    StartPage(const StartPage &) = default;
    StartPage &operator=(const StartPage &) = default;
    virtual ~StartPage();

    void setPage(int page, eSHEET_SIDE side, eSHEET_USAGE usage);
    void setPage(int page, int side, int usage);
    int getPage() const { return m_page; }
    eSHEET_SIDE getSide() const { return m_side; }
    eSHEET_USAGE getUsage() const { return m_usage; }

    // "Page:4  Side:front  Usage:Cover"
    std::string str() const;
    // Only the page number identifies a start page.
    bool operator==(const StartPage &other) const { return m_page == other.m_page; }
    bool operator!=(const StartPage &other) const { return !(*this == other); }

    static StartPage invalidValue();
    static const TypeID typeID;

  private:
    int m_page;
    eSHEET_SIDE m_side;
    eSHEET_USAGE m_usage;
};

extern template class SheafValueContainer<StartPage>;

} // namespace SheafAttrValTypes

#endif // NIMBIC_SHEAF_VALUE_START_PAGE_H
