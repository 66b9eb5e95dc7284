// The text marks of an exported job: header and footer texts and the
// watermark of a page cell, the printed text of a tab-stock sheet. Each
// Mark collects the mark objects it made and hands them to their owner in
// one object-list attribute.
#ifndef NIMBIC_MARK_H
#define NIMBIC_MARK_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API Mark {
  public:
    // What a header or footer key stands for.
    enum hf_key_type { kDateKey = 0, kTimeKey = 1, kPageKey = 2 };

    Mark(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> jobIF);
    // Marks that never reached their owner are freed with the Mark.
    ~Mark();
    Mark(const Mark &) = delete;
    Mark &operator=(const Mark &) = delete;

    void setHeaderFooter();
    void setWatermark();
    void setTabStockPrinting(std::wstring prefix);
    void setMarkObject(sheaf_int_object_s *&object, const std::string &name);

    // Every "%" doubled.
    static void replacePercentString(std::wstring &text);
    // Every occurrence of search replaced, left to right, going on after
    // each replacement.
    static void replaceKeyString(std::wstring &text, const std::wstring &search,
                                 const std::wstring &replacement);
    // Occurrences of the key of type, an escaped "&&" starting none.
    static int countHeaderFooterMarkTextTemplateType(const std::wstring &text, hf_key_type type);
    // The printf-style format of a header or footer text: "%" doubled and
    // each key "%s"; empty when the text is no character text.
    static std::string setHeaderFooterMarkTextFormat(const std::wstring &text);
    // The template values of the text's keys in the order they occur.
    static std::vector<int> headerFooterTemplate(const std::wstring &text);

  private:
    void setHeaderFooterMarkTextTemplate(const std::wstring &text, sheaf_int_attr_s *templates);
    void setHeaderFooterFontInfo(const std::wstring &font, const std::wstring &size,
                                 const std::wstring &color, sheaf_int_object_s *mark);
    void setHeaderFooterMarkTextDateFormat(sheaf_int_object_s *mark, const std::wstring &text);
    void setHeaderFooterMarkTextTimeFormat(sheaf_int_object_s *mark, const std::wstring &text);
    void setWatermarkPlacement(sheaf_int_object_s *mark);
    void setTabStockTextFormat(const std::wstring &prefix, sheaf_int_object_s *mark);
    void setTabStockTextFont(const std::wstring &prefix, sheaf_int_object_s *mark);
    void setTabStockTextDirection(const std::wstring &prefix, sheaf_int_object_s *mark);
    void setTabStockTextAnchor(const std::wstring &prefix, sheaf_int_object_s *mark);
    void setTabStockTextPlacement(const std::wstring &prefix, sheaf_int_object_s *mark);
    // A new mark with an empty format, rotation 0 and placement (0, 0);
    // null once the run has failed.
    sheaf_int_object_s *newMark(const wchar_t *function);
    void append(sheaf_int_object_s *mark);

    std::vector<sheaf_int_object_s *> m_marks;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_MARK_H
