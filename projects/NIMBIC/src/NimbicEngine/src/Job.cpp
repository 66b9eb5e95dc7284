/*
 * Builds a job ticket as a tree of libsheaf objects, renders it to text and either writes that
 * text to a file or passes it to the caller. Both entry points reset the status, make a new JobIF
 * and give render a build step and a deliver step. The build step must run createMember, which
 * makes the document, the job and the writers, before setDrvSetting, which runs the writers and
 * hands their objects to the job. The shared status decides whether the text is delivered, and
 * render releases the tree and any text still held on every way out.
 */
#include "Job.h"

#include "AuditInfo.h"
#include "Binding.h"
#include "ColorPlane.h"
#include "ConvertToMac.h"
#include "ErrorLogger.h"
#include "Finishing.h"
#include "InsertSheet.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "JobTicketImportSetting.h"
#include "Mark.h"
#include "Media.h"
#include "OSDepend.h"
#include "PageCell.h"
#include "PageRange.h"
#include "ProofPrint.h"
#include "ReferenceItem.h"
#include "Rotation.h"
#include "Screening.h"
#include "SeparatorSheet.h"
#include "StripMark.h"
#include "TextConversion.h"
#include "Trimming.h"

#include <boost/make_shared.hpp>
#include <platform/atomic_file.h>

#include <cstring>
#include <memory>
#include <new>

namespace nimbic_engine {

namespace {

const unsigned short kEncodeControlCharacters = 1;
// Bytes of the document name, terminator included.
const std::size_t kDocumentNameBytes = 260;
// Stands in for the computer name when a fixed host is asked for, which makes the document name
// the same on every machine.
const char kFixedHost[] = "test1";

// Runs a clean-up on every way out of a scope.
template <typename F> class ScopeExit {
  public:
    explicit ScopeExit(F f) : f_(f) {}
    ~ScopeExit() { f_(); }
    // A copy would run the clean-up a second time, on objects already released.
    ScopeExit(const ScopeExit &) = delete;
    ScopeExit &operator=(const ScopeExit &) = delete;

  private:
    F f_;
};

template <typename F> ScopeExit<F> onExit(F f) {
    // The class can be neither copied nor moved, so this return relies on the guaranteed copy
    // elision of C++17.
    return ScopeExit<F>(f);
}

std::wstring cut(const std::wstring &text) {
    // Keeps one place free for the terminator: with a buffer size of 256, 255 characters would
    // stay.
    return text.substr(0, JobIF::ITEM_BUFFER_SIZE - 1);
}

// The text into the file path names, as platform::writeFileAtomically
// writes it: a failure leaves what the path held.
bool writeTicketFile(const std::wstring &path, const char *text) {
    const std::string name = text_conversion::fileName(path);
    if (name.empty()) return false;
    return platform::writeFileAtomically(name, text);
}

} // namespace

// The tree pointers start as null because releaseTree tells from them what there is to destroy.
// The status lives as long as the Job, while a JobIF is made for each run.
Job::Job()
    : m_job(nullptr), m_document(nullptr), m_status(boost::make_shared<JobStatus>()),
      m_source(nullptr), m_clientData(nullptr), m_fixedHost(false), m_context(nullptr) {
    setObjectName(kJobObject);
    m_status->iniNimbicStatus();
}

Job::~Job() = default;

// Lets no exception out: a failed allocation or constructor gives null, which the caller has to
// test.
Job *Job::createObject() {
    try {
        return new Job();
    } catch (...) {
        return nullptr;
    }
}

// Returns true only if the text was rendered with a status of kOk and the file was then written.
bool Job::generateJobTicket(JobTicketImportSetting *store, const std::wstring &path,
                            const std::wstring &unused, const std::wstring &driverName,
                            const std::wstring &driverVersion, const std::wstring &sourceName,
                            const std::wstring &logDirectory, bool fixedHost) {
    m_fixedHost = fixedHost;
    // A Job can serve several runs, so the outcome of the last one must not stop this one.
    m_status->iniNimbicStatus();
    m_jobIF = boost::make_shared<JobIF>(store, m_status, unused);
    // The other entry point does this in initiateJob. This one calls createMember directly and has
    // to set the log up itself.
    _errlogger.initEventSource(driverName.c_str(), driverVersion.c_str(), sourceName.c_str(),
                               logDirectory.c_str(), ErrorLogger::kEveryError);
    m_jobIF->_SHEAF_setControlCharacterEncoding(kEncodeControlCharacters);
    // Stays false when render returns before it reaches the deliver step.
    bool written = false;
    render(
        L"Job::generateJobTicket",
        [&] {
            createMember(documentName().c_str());
            m_auditInfo->setJobPropertyModified(m_job, driverName, driverVersion);
            setDrvSetting();
        },
        [&](char *text) {
            written = writeTicketFile(path, text);
            // False leaves the text with render, which releases it after the file is written.
            return false;
        });
    return written;
}

// On success the caller owns the text and gives it back through deleteJobTicket. The return value
// is the status of the run.
int Job::createJobTicket(char *&text, JobTicketInfoIF *source, void *clientData, void **context,
                         bool fixedHost) {
    // Cleared before anything can fail, so a failed run leaves null and no stale pointer.
    text = nullptr;
    m_source = source;
    m_clientData = clientData;
    m_status->iniNimbicStatus();
    m_jobIF = boost::make_shared<JobIF>(source, clientData, m_status);
    m_fixedHost = fixedHost;
    m_context = context;
    m_jobIF->_SHEAF_setControlCharacterEncoding(kEncodeControlCharacters);
    render(
        L"Job::createJobTicket",
        [&] {
            initiateJob();
            m_auditInfo->setJobProperty(m_job);
            setDrvSetting();
        },
        [&](char *rendered) {
            text = rendered;
            // True passes ownership to the caller, so render must not release the text.
            return true;
        });
    return m_status->getNimbicStatus();
}

// Runs build, makes the ticket from the job, renders it and calls deliver, which returns true if
// it keeps the text. An exception from build or deliver still reaches the caller, after the
// clean-up.
void Job::render(const wchar_t *function, const std::function<void()> &build,
                 const std::function<bool(char *)> &deliver) {
    sheaf_int_object_s *ticket = nullptr;
    // The clean-up captures both pointers by reference, so it sees what they hold on the way out
    // and not these nulls.
    char *text = nullptr;
    // The tree and the text go on every way out, exceptions included.
    const auto release = onExit([&] {
        releaseTree(ticket);
        if (text != nullptr) m_jobIF->_releaseJobTicketString(text);
    });
    build();
    m_jobIF->_SHEAF_newJobTicketInfoFromJob(&ticket, m_job, __FILE__, function, __LINE__);
    if (ticket != nullptr)
        m_jobIF->_SHEAF_writeJobTicketString(ticket, &text, __FILE__, function, __LINE__);
    failWithoutText(text, function, __LINE__);
    // No text for a failed run: it never replaces what a path holds.
    if (m_status->getNimbicStatus() != JobStatus::kOk) return;
    // Null here stops the clean-up from releasing text that now belongs to someone else.
    if (deliver(text)) text = nullptr;
}

void Job::failWithoutText(const char *text, const wchar_t *function, int line) {
    // libsheaf reports some of its failures (memory lost while a parent
    // object is asked) as other refusals; a run without a ticket failed all
    // the same.
    if (text != nullptr || m_status->getNimbicStatus() != JobStatus::kOk) return;
    // Reached only while the status is still kOk, so an earlier and more exact failure code is not
    // overwritten.
    _errlogger.generateSHEAFErrorLog(function, line);
    m_status->_putNimbicStatus(JobStatus::kSheafFailure, __FILE__, function, line);
}

void Job::deleteJobTicket(char *text) {
    if (text == nullptr) return;
    // The JobIF of the last run outlives that run and is used here. A Job that has had no run
    // falls back to the free function.
    if (m_jobIF)
        m_jobIF->_releaseJobTicketString(text);
    else
        releaseJobTicketString(text);
}

// Without a source all four texts are empty, and the run goes on.
void Job::initiateJob() {
    const std::wstring driverName = m_source ? cut(m_source->getDriverName()) : std::wstring();
    const std::wstring driverVersion =
        m_source ? cut(m_source->getDriverVersion()) : std::wstring();
    const std::wstring sourceName = m_source ? cut(m_source->getSourceName()) : std::wstring();
    const std::wstring logDirectory = m_source ? cut(m_source->getLogDirectory()) : std::wstring();
    _errlogger.initEventSource(driverName.c_str(), driverVersion.c_str(), sourceName.c_str(),
                               logDirectory.c_str(), ErrorLogger::kEveryError);
    createMember(documentName().c_str());
}

// With the fixed host the result is "cid:DATA1@test1".
std::string Job::documentName() {
    std::string host = kFixedHost;
    if (!m_fixedHost) {
        // Zeroed, so it reads as an empty name if the lookup writes nothing.
        wchar_t wide[JobIF::ITEM_BUFFER_SIZE] = {};
        unsigned size = JobIF::ITEM_BUFFER_SIZE;
        OSDepend::getComputerName(wide, &size);
        // The converted text is a new array that must be freed here; a null result counts as an
        // empty host.
        const std::unique_ptr<char[]> narrow(JobIF::getMultiByteValue(wide));
        host = narrow ? narrow.get() : "";
    }
    // The prefix takes 10 bytes and the terminator 1, so a host of up to 249 bytes fits in the
    // 260.
    char name[kDocumentNameBytes] = {};
    strcpy_s(name, sizeof name, "cid:");
    strcat_s(name, sizeof name, "DATA1@");
    // A host that does not fit is left out whole.
    strcat_s(name, sizeof name, host.c_str());
    return name;
}

// Needs m_jobIF, which the entry points set first. The job is made from the document, so the
// document comes before it.
void Job::createMember(const char *documentName) {
    const wchar_t *function = L"Job::createMember";
    m_jobIF->_SHEAF_newDocument(&m_document, documentName, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setStringAttribute(m_document, "document-format", "application/postscript",
                                       __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_newJob(&m_job, m_document, __FILE__, function, __LINE__);
    m_jobIF->_SHEAF_setIntegerAttribute(m_job, "job-level-pages", 1, __FILE__, function, __LINE__);

    // The writers, in this order: several create their libsheaf objects as
    // they are made.
    m_referenceItem = boost::make_shared<ReferenceItem>(m_jobIF);
    m_screening = boost::make_shared<Screening>(m_status, m_jobIF);
    const auto rotation = boost::make_shared<Rotation>(m_status, m_jobIF, m_referenceItem);
    m_proofPrint = boost::make_shared<ProofPrint>(m_status, m_jobIF);
    m_binding = boost::make_shared<Binding>(m_status, m_jobIF, m_referenceItem);
    m_folding = boost::make_shared<Folding>(m_status, m_jobIF, m_referenceItem);
    m_media = boost::make_shared<Media>(m_status, m_jobIF, m_referenceItem);
    m_stitching = boost::make_shared<Stitching>(m_status, m_jobIF, m_referenceItem);
    m_trimming = boost::make_shared<Trimming>(m_status, m_jobIF);
    m_holeMaking = boost::make_shared<HoleMaking>(m_status, m_jobIF, m_referenceItem);
    m_insertSheet = boost::make_shared<InsertSheet>(m_status, m_jobIF, m_referenceItem);
    m_separatorSheet = boost::make_shared<SeparatorSheet>(m_status, m_jobIF, m_referenceItem);
    m_mark = boost::make_shared<Mark>(m_status, m_jobIF);
    m_rotation = rotation;
    // Must happen before PageCell and PageRange are made, since both receive this rotation.
    m_rotation->initAdditionalRotation();
    m_pageCell = boost::make_shared<PageCell>(m_status, m_jobIF, m_rotation, m_referenceItem);
    m_pageRange = boost::make_shared<PageRange>(m_status, m_jobIF, m_rotation, m_referenceItem);
    m_auditInfo = boost::make_shared<AuditInfo>(m_status, m_jobIF, m_source, m_clientData);
    m_stripMark = boost::make_shared<StripMark>(m_status, m_jobIF);
    m_colorPlane = boost::make_shared<ColorPlane>(m_status, m_jobIF);
}

// Needs the writers from createMember and uses them without a null test.
void Job::setDrvSetting() {
    sheaf_int_object_s *&job = m_job;
    // The steps in their fixed order; each reads its own items and runs
    // whatever the earlier ones did.
    m_screening->setScreening();
    m_proofPrint->setSampleSetPrint();
    // setMedia fills these in. They start at zero so that setNupLayout is skipped further down
    // when no media size was found.
    double width = 0, height = 0;
    m_media->setMedia(L"", width, height);
    m_insertSheet->setCoverSheetBackSheet();
    setLayoutByLayoutType();
    m_insertSheet->setInsertPage();
    m_insertSheet->setTabStockPage();
    m_insertSheet->setSlipSheet();
    m_pageRange->setChapterDesignate();
    m_pageRange->setCoverSheetBackSheet();
    setFinishingByFinishingType();
    m_separatorSheet->setSeparationSheet();
    m_stripMark->setCornerCropMark();
    m_stripMark->setCenterCropMark();
    m_auditInfo->setAuthentication(job);
    setBlackColor();
    setBlackOverPrint();
    setUseMaximumDensity();
    setFuserSetting();
    setCMYKProfile();
    setColorSetting(L"", job, "job-process-color-model");
    setControllBar();
    setConvertKOnlyIntoKOnly();
    setJobInputMode();
    if (width != 0 && height != 0) setNupLayout(width, height);
    setSubstituteColor();
    setNumberOfCopies();
    setPageOfRange();
    m_colorPlane->setPlateSeparation();
    m_colorPlane->setSpecialToner(job);
    setPrintGrayUsingBlackOnly();
    setRGBProfile();
    setRenderingIntentSelection();
    setSpotColorMatching();
    setTonerReduction();
    m_pageCell->setHeaderFooter();
    // Works through the page range or the page cell writer, so it has to come before both hand
    // over their objects.
    setWatermark();
    setOutputProfile();
    setJobStartPage();
    setEdgeenhancement();
    setThinlineenhancement();
    setRGBSeparation();
    setOpenOrientation();

    // Then the writers hand their objects to the job, which owns them from
    // then on.
    m_screening->setScreeningObject(job);
    m_proofPrint->setProofPrintObject(job, "job-proof-print");
    m_binding->setBindingObject(job);
    m_folding->setFoldingObject(job, "job-folding");
    m_media->setMediaObject(job, "job-media");
    m_stitching->setStitchingObject(job, "job-stitching");
    m_trimming->setTrimmingObject(job, "job-trimming");
    m_holeMaking->setHoleMakingObject(job, "job-hole-making");
    m_insertSheet->setInsertSheetObject(job, "job-insert-sheets");
    m_separatorSheet->setSepartorSheetObject(job, "job-separator-sheets");
    m_pageRange->setPageRangeObject(job);
    m_pageCell->setPageCellObject(job, "job-page-cells");
    m_mark->setMarkObject(job, "job-marks");
    m_stripMark->setTrimBleedMarkObject(job);
    m_stripMark->setRegisterMarkObject(job);
    m_colorPlane->setColorPlaneObject(job);
}

// Copes with a build that stopped half way: if the job was not made, just the document is
// destroyed. At most one destroy call is made, on the topmost object there is.
void Job::releaseTree(sheaf_int_object_s *&ticket) {
    // Destroying an object takes its parents with it: the ticket its job,
    // the job its documents. A document without its job stands alone.
    if (ticket != nullptr)
        m_jobIF->_destroy(ticket);
    else if (m_job != nullptr)
        m_jobIF->_destroy(m_job);
    else if (m_document != nullptr)
        m_jobIF->_destroy(m_document);
    // The pointers now refer to destroyed objects. Cleared, they cannot be destroyed again by the
    // next run on this Job.
    ticket = nullptr;
    m_job = nullptr;
    m_document = nullptr;
    // The writers go with the run: each releases what it made and never
    // handed to the job.
    m_screening.reset();
    m_proofPrint.reset();
    m_binding.reset();
    m_folding.reset();
    m_media.reset();
    m_stitching.reset();
    m_trimming.reset();
    m_holeMaking.reset();
    m_pageRange.reset();
    m_insertSheet.reset();
    m_separatorSheet.reset();
    m_pageCell.reset();
    m_mark.reset();
    m_auditInfo.reset();
    m_stripMark.reset();
    m_colorPlane.reset();
}

} // namespace nimbic_engine
