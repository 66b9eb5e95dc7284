// Answers about the job that many writers of one export ask: duplex axis,
// common N-up, finishing per job or chapter, chapter count, paper class.
// Each is read from the items once and then served from its cache.
#ifndef NIMBIC_REFERENCE_ITEM_H
#define NIMBIC_REFERENCE_ITEM_H

#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <memory>

namespace nimbic_engine {

class JobIF;

class NIMBIC_API ReferenceItem {
  public:
    explicit ReferenceItem(boost::shared_ptr<JobIF> items);
    ~ReferenceItem();
    ReferenceItem(const ReferenceItem &) = delete;
    ReferenceItem &operator=(const ReferenceItem &) = delete;

    // Always 0: only narrow paper exists.
    int getNarrowWidePaperType();
    // 1 long edge, 2 short edge.
    int getJobAxis();
    // "1up", "2_up", "4_up", "9_up", "16_up" or the "n_up" text, into a
    // buffer of JobIF::ITEM_BUFFER_SIZE characters.
    void getCommonNupSetting(wchar_t *buffer);
    void getGangUpNupSetting(wchar_t *buffer);
    int getCommonNupSettingInt();
    // 1, 2, 4, 9 or 16 for the N-up texts, 0 for any other.
    static int getNupNumber(const wchar_t *text);
    // 2 when finishing applies per chapter (and there are chapters), else 1.
    int getFinishingPerType();
    int getNumberOfChapter();

  private:
    std::unique_ptr<wchar_t[]> nupText_;
    int nupNumber_;
    boost::shared_ptr<JobIF> items_;
    int chapters_;
    int jobAxis_;
    int finishingPer_;
};

} // namespace nimbic_engine

#endif // NIMBIC_REFERENCE_ITEM_H
