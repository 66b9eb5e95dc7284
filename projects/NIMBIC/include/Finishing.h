// The finishing writers of the job-ticket export: binding, folding, hole
// making and stitching. Each turns a finishing position of the dialog into
// the reference edge of its libsheaf object in three stages: the edge of
// the page image (the writer's table), a 180-degree turn for the positions
// that turn the job, and the edge on the sheet by orientation and N-up
// pattern. The last stage leaves the job binding edge that the job reads.
#ifndef NIMBIC_FINISHING_H
#define NIMBIC_FINISHING_H

#include "nimbic_export.h"

#include <sheaf.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace nimbic_engine {

class JobIF;
class JobStatus;
class ReferenceItem;

class NIMBIC_API Finishing {
  public:
    Finishing(boost::shared_ptr<JobIF> items, boost::shared_ptr<ReferenceItem> reference);
    virtual ~Finishing();
    Finishing(const Finishing &) = delete;
    Finishing &operator=(const Finishing &) = delete;

    // Stage 1 and 2; the base does nothing.
    virtual void getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge);
    virtual void rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge);

    sheaf_binding_edge_t getJobBindingEdge() const;
    // The three stages for this writer's position.
    void getReferenceEdge(const wchar_t *position, sheaf_reference_edge_t &out);
    // Stage 3; a found edge also becomes the job binding edge.
    void getReferenceEdgeValue(sheaf_reference_edge_t edge, sheaf_reference_edge_t &out);
    // The pattern of a common N-up text into buffer; unchanged for another text.
    static void getNupPattern(const wchar_t *nup, wchar_t *buffer);
    // Bottom and Top, Left and Right swap; anything else becomes 0.
    static void change180edge(sheaf_reference_edge_t &edge);
    static void change180BindingEdge(sheaf_binding_edge_t &edge);

  protected:
    std::wstring item(const std::wstring &name, const wchar_t *function);
    // The setting item under prefix, a chapter's "on" taken from the job;
    // false when a chapter switches the finishing off.
    bool settingValue(const std::wstring &prefix, const wchar_t *setting, const wchar_t *function,
                      std::wstring &value);
    // Hands object to parent once, unless skipped; the writer releases an
    // object that never reached a parent.
    int attach(sheaf_int_object_s *&parent, const char *attribute, const wchar_t *function);

    boost::shared_ptr<JobIF> m_jobIF;
    boost::shared_ptr<ReferenceItem> m_referenceItem;
    sheaf_binding_edge_t m_jobBindingEdge;
    sheaf_int_object_s *m_object;
    bool m_invalid;
    bool m_skipped;
    bool m_attached;
};

class NIMBIC_API Folding : public Finishing {
  public:
    Folding(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
            boost::shared_ptr<ReferenceItem> reference);
    ~Folding() override;

    void setFold(std::wstring prefix);
    int setFoldingObject(sheaf_int_object_s *&parent, const char *attribute);
    void getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    void rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    // Folding's own stage 3: its job binding edge is turned afterwards.
    void getReferenceEdge(const wchar_t *position, sheaf_reference_edge_t &out);
    const char *getType(const std::wstring &value);
    sheaf_folding_component_type_t getComponent(const std::wstring &prefix);
    std::string getOutputBinName();
    void setFoldingAttribute(const char *type, sheaf_folding_component_type_t component,
                             const std::string &bin, sheaf_reference_edge_t edge);

  private:
    boost::shared_ptr<JobStatus> m_status;
};

class NIMBIC_API HoleMaking : public Finishing {
  public:
    HoleMaking(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
               boost::shared_ptr<ReferenceItem> reference);
    ~HoleMaking() override;

    void setPunch(std::wstring prefix);
    int setHoleMakingObject(sheaf_int_object_s *&parent, const char *attribute);
    void getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    void rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    int getCount(const std::wstring &value);
    sheaf_holemakingspacing_t getSpacing(const std::wstring &value);
    void setHoleMakingAttribute(int count, sheaf_holemakingspacing_t spacing,
                                sheaf_reference_edge_t edge);

  private:
    boost::shared_ptr<JobStatus> m_status;
};

class NIMBIC_API Stitching : public Finishing {
  public:
    // No angle, no count.
    static const int kNotSet = -366;

    Stitching(boost::shared_ptr<JobStatus> status, boost::shared_ptr<JobIF> items,
              boost::shared_ptr<ReferenceItem> reference);
    ~Stitching() override;

    void setStaple(const std::wstring &prefix);
    int setStitchingObject(sheaf_int_object_s *&parent, const char *attribute);
    void getImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    void rotate180ImageBindingEdge(const wchar_t *position, sheaf_reference_edge_t &edge) override;
    int getAngle(const std::wstring &value);
    int getCount(const std::wstring &value);
    sheaf_stitch_type_t getType(const std::wstring &value);
    void setStapleAttribute(int angle, int count, sheaf_reference_edge_t edge,
                            sheaf_stitch_type_t type);
    // Wide paper only, which does not occur: the angle stays.
    void changeAngleToWide(int &angle);

  private:
    boost::shared_ptr<JobStatus> m_status;
};

} // namespace nimbic_engine

#endif // NIMBIC_FINISHING_H
