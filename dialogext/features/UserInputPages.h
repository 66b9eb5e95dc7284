// Page lists typed by the user ("3, 5-7,9-") parsed into page ranges or
// error codes, and the text a special-page dialog parses.
#ifndef DIALOGEXT_USER_INPUT_PAGES_H
#define DIALOGEXT_USER_INPUT_PAGES_H

#include "features/SPRecord.h"
#include "model/dialogext_export.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class QV27T4W8_CLS_CapsDB;
class QV27T4W8_CLS_SPModel;

class DIALOGEXT_API QV27T4W8_CLS_UserInputPages {
  public:
    enum ParseError {
        kReversedRange = 0, // the end page is below the start page
        kMalformed = 1,     // a lone "-" or more than one "-" in a part
        kTooLarge = 2,      // a page of 2^31 or more
        kTooSmall = 3,      // a page below 1, or no number where one begins
    };
    static constexpr std::int64_t kLastPage = 2147483647;

    explicit QV27T4W8_CLS_UserInputPages(const std::string &text);
    // In input order, neither sorted nor merged.
    const std::vector<SPPageRange> &pageRanges() const { return pageRanges_; }
    // Each code once.
    const std::vector<int> &parseErrors() const { return parseErrors_; }

    static std::pair<std::vector<SPPageRange>, std::vector<int>> VH_parseUserInputString(const std::string &text);
    static SPPageRange VH_rangeForString(const std::string &part, std::vector<int> &errors);
    static SPPageRange VH_rangeForNumberString(const std::string &piece, std::vector<int> &errors);
    static SPPageRange VH_rangeForBeginString(const std::string &begin, const std::string &end, std::vector<int> &errors);
    static std::vector<SPPageRange> VH_sortList(std::vector<SPPageRange> ranges);
    // The integer a piece begins with, saturating at the 64-bit bounds; 0
    // when it begins with none.
    static std::int64_t VH_numberOfString(const std::string &piece);

  private:
    std::vector<SPPageRange> pageRanges_;
    std::vector<int> parseErrors_;
};

class DIALOGEXT_API QV27T4W8_CLS_SPUserRange {
  public:
    static std::optional<std::string> rangeStringForCapsDB(const QV27T4W8_CLS_CapsDB &capsDB,
                                                           const QV27T4W8_CLS_SPModel &spModel,
                                                           const std::string &pickoneName,
                                                           const std::string &pickoneElmManual,
                                                           const std::string &pickoneElmAllChapters,
                                                           const std::string &manualInputName);
    static std::string VH_rangeStringForAllChaptersInSPModel(const QV27T4W8_CLS_SPModel &spModel);
    static std::string rangeStringByTrimmingLastOne(const std::string &text);
};

#endif // DIALOGEXT_USER_INPUT_PAGES_H
