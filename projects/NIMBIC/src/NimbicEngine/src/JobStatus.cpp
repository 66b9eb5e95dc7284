#include "JobStatus.h"

namespace nimbic_engine {

JobStatus::JobStatus() : status_(kOk) {}

void JobStatus::iniNimbicStatus() {
    status_ = kOk;
}

void JobStatus::_putNimbicStatus(int status, const char *, const wchar_t *, int) {
    if (status_ == kOk) status_ = status;
}

void JobStatus::_setNimbicStatus(int status, const char *, const wchar_t *, int) {
    status_ = status;
}

int JobStatus::getNimbicStatus() const {
    return status_;
}

} // namespace nimbic_engine
