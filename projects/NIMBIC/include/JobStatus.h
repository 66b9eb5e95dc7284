// The one outcome of a job-ticket generation run, shared by every writer
// that takes part in it. The first failure recorded stays.
#ifndef NIMBIC_JOB_STATUS_H
#define NIMBIC_JOB_STATUS_H

#include "nimbic_export.h"

namespace nimbic_engine {

class NIMBIC_API JobStatus {
  public:
    // 501: a libsheaf call failed; 502: a tab-stock mark without its prefix.
    enum { kOk = 0, kSheafFailure = 501, kNoTabStockPrefix = 502 };

    JobStatus();

    void iniNimbicStatus();
    // Stores status only while no failure is recorded. The location is the
    // caller's and is not kept.
    void _putNimbicStatus(int status, const char *file, const wchar_t *function, int line);
    void _setNimbicStatus(int status, const char *file, const wchar_t *function, int line);
    int getNimbicStatus() const;

  private:
    int status_;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_STATUS_H
