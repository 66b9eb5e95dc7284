#include "SheafValueStartPage.h"

#include <climits>

namespace SheafAttrValTypes {

namespace {

bool knownCode(int code) {
    return code >= 0 && code <= 2;
}

const char *sideText(eSHEET_SIDE side) {
    switch (side) {
    case SHEET_SIDE_BACK:
        return "back";
    case SHEET_SIDE_FRONT:
        return "front";
    default:
        return "not set";
    }
}

const char *usageText(eSHEET_USAGE usage) {
    switch (usage) {
    case SHEET_USAGE_COVER:
        return "Cover";
    case SHEET_USAGE_DESIGNATION_SHEET:
        return "DesignationSheet";
    default:
        return "not set";
    }
}

} // namespace

const TypeID StartPage::typeID = TypeID::StartPage;

StartPage::StartPage(int page, int side, int usage)
    : m_page(page), m_side(SHEET_SIDE_NOT_SET), m_usage(SHEET_USAGE_NOT_SET) {
    setPage(page, side, usage);
}

StartPage::~StartPage() = default;

void StartPage::setPage(int page, eSHEET_SIDE side, eSHEET_USAGE usage) {
    m_page = page;
    m_side = side;
    m_usage = usage;
}

void StartPage::setPage(int page, int side, int usage) {
    m_page = page;
    const bool known = knownCode(side) && knownCode(usage);
    m_side = known ? static_cast<eSHEET_SIDE>(side) : SHEET_SIDE_NOT_SET;
    m_usage = known ? static_cast<eSHEET_USAGE>(usage) : SHEET_USAGE_NOT_SET;
}

std::string StartPage::str() const {
    return "Page:" + std::to_string(m_page) + "  Side:" + sideText(m_side) +
           "  Usage:" + usageText(m_usage);
}

StartPage StartPage::invalidValue() {
    return StartPage(INT_MAX, SHEET_SIDE_NOT_SET, SHEET_USAGE_NOT_SET);
}

template class SheafValueContainer<StartPage>;

} // namespace SheafAttrValTypes
