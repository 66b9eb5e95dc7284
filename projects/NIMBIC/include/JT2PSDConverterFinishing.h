// The third import converter: output tray, delivery and trimming unit by
// rule map; chapters and exception pages as special pages; then the job's
// finishing type, ring or perfect binding or trimmer, staple, punch, fold
// and image shift.
#ifndef NIMBIC_JT2PSD_CONVERTER_FINISHING_H
#define NIMBIC_JT2PSD_CONVERTER_FINISHING_H

#include "ChainedFilterBase.h"
#include "JT2PSDConverter.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace nimbic_engine {

class NIMBIC_API JT2PSDConverterFinishing : public JT2PSDConverter {
  public:
    JT2PSDConverterFinishing(JobTicketSetting *ticket, JobTicketImportSetting *store);
    // Nothing of the map reaches the store when a rule throws.
    void convertByMap() override;
    ~JT2PSDConverterFinishing() override;
    void convertJT2PSD() override;

    void convertExceptionFinishing();
    void convertFinishing();

    // Chapters and exception pages, in the order convertExceptionFinishing
    // runs them.
    void convertChapter();
    void convertChapterStaple();
    void convertChapterPunch();
    void convertChapterFold();
    void convertExceptionMarginAdgustment();
    void convertExceptionFitPolicy();
    void convertExceptionCentering();

    // First and last page (1-based, -1 to the end) of every chapter.
    void getJobStartPages(std::vector<int> &firstPages, std::vector<int> &lastPages);
    void setChapterStaple(long chapterFirst, long chapterLast, long rangeFirst, long rangeLast,
                          const NodeHandles &stitching);

    // Reference edge of the ticket to the edge on the page image: 1 left,
    // 2 right, 3 top, 4 bottom, 0 none.
    void getImageBindingEdge(int referenceEdge, int &imageEdge);
    // The item value of the first object; empty when none matches.
    void getStaple(const NodeHandles &nodes, std::wstring &value);
    void getStapleWithAngle(const NodeHandles &nodes, std::wstring &value);
    void getPunch(const NodeHandles &nodes, std::wstring &value);
    void getFold(const NodeHandles &nodes, std::wstring &value);

    // The job's finishing frame.
    void convertFinishingType(std::wstring &type);
    void convertRingBind();
    void convertPerfectBind();
    void convertPerfectBindBindingPosition();
    void convertPerfectBindCuttingOption();
    void convertPerfectBindCuttingOptionDetails(const NodeHandles &trimming);
    void convertPerfectBindCut3EdgesFinishSize(double width, double height);
    void convertPerfectBindCoverSheetPrint();
    void convertPerfectBindCoverImageShift();
    void convertTrimmer();
    void convertApplyFinishingPer();
    void convertStaple();
    void convertPunch();
    void convertFold();
    void convertFoldComponent(const NodeHandles &folding);
    void convertMarginAdgustment();

    std::wstring m_staple;
    std::wstring m_punch;
    std::wstring m_fold;
    bool m_chapter_exists;

  private:
    typedef std::function<void(long, long, long, long, const NodeHandles &)> ChapterAction;
    // The chapter finishing steps: each chapter's items off, then apply for
    // the first range with that finishing that takes the chapter.
    void convertChapterFinishing(const char *child, const wchar_t *item, const wchar_t *alsoOff,
                                 bool containment, const ChapterAction &apply);
    typedef void (JT2PSDConverterFinishing::*Getter)(const NodeHandles &, std::wstring &);
    // Marks the chapter's item on and keeps the getter's value in member.
    ChapterAction markChapter(const wchar_t *item, std::wstring &member, Getter getter);
    // A length of the job into the item of the ticket's unit.
    void storeLength(const char *unitsAttribute, const wchar_t *item, double points);
};

class NIMBIC_API JT2PSDConverterFinishing_MapImpl {
  public:
    typedef JobObjectTree::ChainedFilter::ResultMap ResultMap;

    explicit JT2PSDConverterFinishing_MapImpl(JobTicketSetting *ticket);
    virtual ~JT2PSDConverterFinishing_MapImpl();

    std::size_t storeResults(ResultMap &result);
    void unit(ResultMap &result);
    void outputTray(ResultMap &result);
    void delivery(ResultMap &result);

  private:
    JobTicketSetting *m_ticket;
    boost::shared_ptr<JobObjectTree::TreeNodeBase> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JT2PSD_CONVERTER_FINISHING_H
