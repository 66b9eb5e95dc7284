// The job's binding object: ring binding, or perfect binding with its
// cover (printed sides, image shift and the cover's media).
#ifndef NIMBIC_BINDING_H
#define NIMBIC_BINDING_H

#include "Finishing.h"

namespace nimbic_engine {

class NIMBIC_API Binding : public Finishing {
  public:
    Binding(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
            boost::shared_ptr<ReferenceItem> reference);
    ~Binding() override;

    void setRingBind();
    void setPerfectBind();
    // "job-binding" of the job, when a binding object exists.
    int setBindingObject(sheaf_int_object_s *&job);
    void getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    void rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    sheaf_binding_t getType(const std::wstring &ring);
    std::string getOutPutBinName();
    void setBindingAttribute(sheaf_binding_t type, const std::string &bin,
                             sheaf_reference_edge_t edge);
    void setPerfectBindCover();
    void setPerfectBindCoverImageShift();

  private:
    boost::shared_ptr<JobStatus> m_status;
};

} // namespace nimbic_engine

#endif // NIMBIC_BINDING_H
