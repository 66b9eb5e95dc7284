// EStatusDetails.h - the JDF status-detail texts of queue entries.
#ifndef FERRIX_E_STATUS_DETAILS_H
#define FERRIX_E_STATUS_DETAILS_H

#include "ferrix_export.h"

class FERRIX_API EStatusDetails {
  public:
    static constexpr const char *GOOD = "Good";
    static constexpr const char *JOB_ABORTED_BY_SYSTEM = "JobAbortedBySystem";
    static constexpr const char *JOB_COMPLETED_SUCCESSFULLY = "JobCompletedSuccessfully";
    static constexpr const char *JOB_COMPLETED_WITH_ERRORS = "JobCompletedWithErrors";
    static constexpr const char *JOB_COMPLETED_WITH_WARNINGS = "JobCompletedWithWarnings";
    static constexpr const char *JOB_HELD_ON_CREATE = "JobHeldOnCreate";
    static constexpr const char *JOB_HELD = "JobHeld";
    static constexpr const char *JOB_INCOMING = "JobIncoming";
    static constexpr const char *PENDING_PRINTING = "PendingPrinting";
    static constexpr const char *PENDING_PROCESSING = "PendingProcessing";
    static constexpr const char *PROCESSING = "Processing";
    static constexpr const char *JOB_CANCELED_BY_OPERATOR = "JobCanceledByOperator";
    static constexpr const char *JOB_CANCELED_BY_USER = "JobCanceledByUser";
    static constexpr const char *JOB_SUSPENDED = "JobSuspended";
    static constexpr const char *PAUSE = "Pause";
};

#endif // FERRIX_E_STATUS_DETAILS_H
