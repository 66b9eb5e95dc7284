/*
 * sheaf_phase_time.cpp - phase times ("SHEAF_PHASE_TIME"): when a device
 * printed or ripped the job.
 */
#include "phaseTimeAttrInfo.h"
#include "sheaf_type_support.h"

namespace {

const char kType[] = "SHEAF_PHASE_TIME";
const char kDeviceId[] = "phase-time-device-id";
const int kTypePlaceholder = 1;
const char kDevicePlaceholder[] = "deviceID";

const sheaf::Rule kRules[] = {
    sheaf::notBlankShown(kDeviceId,
                         "Attempted to set %s to %s, spaces or empty string are not allowed.\n"),
    sheaf::required(kDeviceId),
    sheaf::required("phase-time-start-time"),
    sheaf::required("phase-time-time-stamp"),
    sheaf::required("phase-time-type"),
};

/* The start and the time stamp are required, so a fresh object needs
 * some; the source's replace them. */
int makePhaseTime(sheaf_int_object_s **fresh, sheaf_int_object_s *) {
    sheaf_int_date_time_s *start = nullptr;
    sheaf_int_date_time_s *stamp = nullptr;
    int status = newCurrentDateTime(&start);
    if (status == SHEAF_OK) status = newCurrentDateTime(&stamp);
    if (status == SHEAF_OK)
        status = newPhaseTime(fresh, kTypePlaceholder, kDevicePlaceholder, start, stamp);
    if (status != SHEAF_OK) {
        destroyDateTime(start);
        destroyDateTime(stamp);
    }
    return status;
}

const sheaf::TypeDesc kPhaseTime = {
    kType,
    phaseTimeAttrInfo,
    phaseTimeAttrInfoRows,
    sizeof(sheaf_phase_time_s),
    nullptr,
    sheaf::checkByRules<kRules>,
    destroyPhaseTime,
    getPhaseTimeAttrValue,
    setPhaseTimeAttrValue,
    clonePhaseTime,
    comparePhaseTime,
};

} // namespace

extern "C" {

/*
 * newPhaseTime() - a phase of a device with its start and time stamp.
 *
 * The date-times become the phase time's; a failed call leaves them the
 * caller's and returns the status of the failing set (2 for a refused value).
 */
SHEAF_API int newPhaseTime(sheaf_int_object_s **out, int type, const char *device_id,
                           sheaf_int_date_time_s *start, sheaf_int_date_time_s *time_stamp) {
    sheaf::Builder b(kPhaseTime, out);
    b.text(kDeviceId, device_id);
    b.given("phase-time-start-time", start);
    b.given("phase-time-time-stamp", time_stamp);
    b.integer("phase-time-type", type);
    return b.finish();
}

/* The seven-function pattern over phaseTimeAttrInfo. */
SHEAF_API void destroyPhaseTime(sheaf_int_object_s *obj) {
    sheaf::typeDestroy(kPhaseTime, obj, "destroyPhaseTime");
}
SHEAF_API sheaf_int_attr_s *getPhaseTimeAttrValue(void *data, const char *name) {
    return sheaf::typeGet(kPhaseTime, data, name);
}
SHEAF_API int setPhaseTimeAttrValue(void *data, sheaf_int_attr_s *attr) {
    return sheaf::typeSet(kPhaseTime, data, attr);
}
SHEAF_API int clonePhaseTime(sheaf_int_object_s **out, sheaf_int_object_s *src) {
    return sheaf::typeCloneAsSource(kPhaseTime, out, src, makePhaseTime);
}
SHEAF_API int comparePhaseTime(sheaf_int_object_s *a, sheaf_int_object_s *b) {
    return sheaf::typeCompare(kPhaseTime, a, b);
}
SHEAF_API int getPhaseTimeAttributes(char ***names) {
    return sheaf::typeAttributes(kPhaseTime, names);
}

} // extern "C"
