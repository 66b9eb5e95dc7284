// The job's trimming object: the single-knife trimmer's fore-edge cut, the
// perfect binder's cut (by finished size or trim widths) and the trimmer's
// output tray. Attached only once a step has used it; released otherwise.
#ifndef NIMBIC_TRIMMING_H
#define NIMBIC_TRIMMING_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;

class NIMBIC_API Trimming {
  public:
    Trimming(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items);
    ~Trimming();
    Trimming(const Trimming &) = delete;
    Trimming &operator=(const Trimming &) = delete;

    void setTrimmer();
    void setOutputTray();
    // True when the binder cuts (the job then writes its trimming units).
    bool setPerfectBindTrim();
    int setTrimmingObject(sheaf_int_object_s *&job, const char *attribute);

    // Each writes only for its own key.
    void setTrimCustomWidth(const std::wstring &key);
    void setTrimCustomHeight(const std::wstring &key);
    void setTrimOffsetWidth(const std::wstring &key);
    void setTrimOffsetHead(const std::wstring &key);
    void setTrimOffsetTail(const std::wstring &key);
    void setTrimFinishedSize();
    // Points; width and height stay as given for a value in no table.
    void getFinishedSize(const std::wstring &value, double &width, double &height);
    void getCustomSize(const std::wstring &name, double &width, double &height);

  private:
    std::wstring item(const std::wstring &name, const wchar_t *function);
    void setMeasured(const std::wstring &key, const wchar_t *ownKey, const char *attribute,
                     const wchar_t *function);
    void writeType(sheaf_trimming_t type, const wchar_t *function);

    sheaf_int_object_s *m_trimming;
    boost::shared_ptr<JobStatus> m_status;
    boost::shared_ptr<JobIF> m_jobIF;
    bool m_used;
    bool m_attached;
};

} // namespace nimbic_engine

#endif // NIMBIC_TRIMMING_H
