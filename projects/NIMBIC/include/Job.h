// The top object of the job-ticket export. One generateJobTicket turns the
// NIMBIC items of a settings store into one JDF file; createJobTicket does
// the same over a client's item source and hands back the JDF text.
// Every entry is a fresh run: the status starts at 0, the writers are made
// anew, and the libsheaf tree is released before the entry returns, also
// when it leaves by an exception.
#ifndef NIMBIC_JOB_H
#define NIMBIC_JOB_H

#include "CommonSetting.h"
#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <vector>

namespace nimbic_engine {

class AuditInfo;
class Binding;
class ColorPlane;
class Folding;
class HoleMaking;
class InsertSheet;
class JobStatus;
class JobTicketImportSetting;
class JobTicketInfoIF;
class Mark;
class Media;
class PageCell;
class PageRange;
class ProofPrint;
class Screening;
class SeparatorSheet;
class Stitching;
class StripMark;
class Trimming;

class NIMBIC_API Job : public CommonSetting {
  public:
    Job();
    ~Job() override;
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    // Writes the ticket of store's items to path (UTF-8 on disk) as
    // platform::writeFileAtomically does: a link is followed, a regular file
    // is replaced only once the ticket is on disk, a device or pipe is
    // written directly, so that a failed run or write keeps what was there.
    // The four texts name the error log's sources; fixedHost names the
    // document after host "test1". True when the run succeeded and the
    // ticket is written.
    bool generateJobTicket(JobTicketImportSetting *store, const std::wstring &path,
                           const std::wstring &unused, const std::wstring &driverName,
                           const std::wstring &driverVersion, const std::wstring &sourceName,
                           const std::wstring &logDirectory, bool fixedHost);

    // A new Job, or null when one cannot be made.
    static Job *createObject();
    // The run over a client's items; text receives the JDF text (null on
    // failure), to be released with deleteJobTicket. The context is kept,
    // never used. Returns the run's status, 0 on success.
    int createJobTicket(char *&text, JobTicketInfoIF *source, void *clientData, void **context,
                        bool fixedHost);
    // Releases a text of createJobTicket; null is ignored.
    void deleteJobTicket(char *text);

    // The sides of the job (nothing for a booklet) into object.
    void setDuplex(std::wstring prefix, sheaf_int_object_s *&object) override;

  private:
    // Layout, imposition and binding edge (steps 5, 25 and 43).
    void setLayoutByLayoutType();
    void setBooklet();
    void setBookletCreep();
    void setBookletCover();
    void setNUp();
    void setNUpPageOrder();
    void setGangUpByGangupType();
    void setDoubleImposition();
    void setSpeedImposition();
    void setOneSide(std::wstring prefix, sheaf_int_object_s *&object);
    void setOrientation();
    void setNupLayout(double x, double y);
    void setNupLayoutGutter();
    void setNupLayoutFitBox();
    void setOpenOrientation();
    // The binding-edge finders; 0 when none is found.
    sheaf_binding_edge_t getOpenOrientation();
    sheaf_binding_edge_t getOpenOrientation(const std::wstring &duplex);
    sheaf_binding_edge_t getOpenOrientationFromStandardFinishing();
    sheaf_binding_edge_t getJobBindingEdgeFromOneSideFlip();
    void specialcase_2atCenter_invertBindingEdge(const std::wstring &duplex,
                                                 sheaf_binding_edge_t &edge);
    void specialcase_2atCenter_invertBindingEdge_ForPortrait(const std::wstring &direction,
                                                             const std::wstring &order,
                                                             sheaf_binding_edge_t &edge);
    void specialcase_2atCenter_invertBindingEdge_ForLandscape(const std::wstring &direction,
                                                              const std::wstring &order,
                                                              sheaf_binding_edge_t &edge);
    // 2 for a 2-up job, else 1.
    int nupClass();

    // Finishing type and output handling (step 11 of setDrvSetting).
    void setFinishingByFinishingType();
    void setJobFinishing();
    void setTrimmer();
    void setTrimmerUnit();
    void setOffsetSet();
    void setOutputTray();
    void setElectricCollation();
    void setReverseOrder();
    void setJobMarginAdjustment();
    void setMarginAdjustmentUnit(const std::wstring &unit);

    // Colour, quality and job settings (steps 16 to 42 of setDrvSetting).
    void setBlackColor();
    void setBlackOverPrint();
    void setUseMaximumDensity();
    void setFuserSetting();
    void setCMYKProfile();
    void setControllBar();
    void setConvertKOnlyIntoKOnly();
    void setJobInputMode();
    void setSubstituteColor();
    void setNumberOfCopies();
    void setPageOfRange();
    void setPrintGrayUsingBlackOnly();
    void setRGBProfile();
    void setRenderingIntentSelection();
    void setSpotColorMatching();
    void setTonerReduction();
    void setWatermark();
    void setOutputProfile();
    void setJobStartPage();
    void setEdgeenhancement();
    void setThinlineenhancement();
    void setRGBSeparation();
    void setColorProfile(const std::wstring &item, const char *attribute);
    void setRenderingIntentSelectionAttribute(const std::wstring &value, const char *attribute);
    void setPrintGrayUsingBlackOnlyAttribute(const char *preserve, const char *convert,
                                             const std::wstring &value);
    void setWatermarkAttribute();
    void setChapterStart(std::vector<void *> &startPages, int &count);
    void setBackCover(std::vector<void *> &startPages, int &count);
    // A list attribute of value records on the job; values is emptied when
    // the job took them, and left to the caller otherwise.
    void setJobList(const char *attribute, const char *valueType, std::vector<void *> &values,
                    const wchar_t *function);

    // The job's items and attributes through the run's guarded writer.
    std::wstring jobItem(const std::wstring &name, const wchar_t *function);
    void setJobInteger(const char *attribute, int value, const wchar_t *function);
    void setJobText(const char *attribute, const char *value, const wchar_t *function);
    bool failed() const;

    std::string documentName();
    void createMember(const char *documentName);
    void initiateJob();
    void setDrvSetting();
    // Destroys what the run still holds of the tree (the handles become
    // null) and releases the run's writers.
    // One run: build the tree, render it, hand a successful run's text to
    // deliver (which keeps it by returning true), release the rest.
    void render(const wchar_t *function, const std::function<void()> &build,
                const std::function<bool(char *)> &deliver);
    void releaseTree(sheaf_int_object_s *&ticket);
    // A run that ends without a text failed: one record and status 501.
    void failWithoutText(const char *text, const wchar_t *function, int line);

    sheaf_int_object_s *m_job;
    sheaf_int_object_s *m_document;
    boost::shared_ptr<JobStatus> m_status;
    JobTicketInfoIF *m_source;
    void *m_clientData;
    boost::shared_ptr<Screening> m_screening;
    boost::shared_ptr<ProofPrint> m_proofPrint;
    boost::shared_ptr<Binding> m_binding;
    boost::shared_ptr<Folding> m_folding;
    boost::shared_ptr<Media> m_media;
    boost::shared_ptr<Stitching> m_stitching;
    boost::shared_ptr<Trimming> m_trimming;
    boost::shared_ptr<HoleMaking> m_holeMaking;
    boost::shared_ptr<PageRange> m_pageRange;
    boost::shared_ptr<InsertSheet> m_insertSheet;
    boost::shared_ptr<SeparatorSheet> m_separatorSheet;
    boost::shared_ptr<PageCell> m_pageCell;
    boost::shared_ptr<Mark> m_mark;
    boost::shared_ptr<AuditInfo> m_auditInfo;
    boost::shared_ptr<StripMark> m_stripMark;
    boost::shared_ptr<ColorPlane> m_colorPlane;
    bool m_fixedHost;
    void **m_context;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_H
