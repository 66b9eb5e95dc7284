// The parsed job ticket as the import converters see it: the job-object
// tree of one import, queried by path, with typed packs of parameter values.
#ifndef NIMBIC_JOB_TICKET_SETTING_H
#define NIMBIC_JOB_TICKET_SETTING_H

#include "JobObjectTree.h"
#include "SheafAttrValTypes.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <list>
#include <vector>

namespace nimbic_engine {

class NIMBIC_API JobTicketSetting {
  public:
    typedef boost::weak_ptr<JobObjectTree::TreeNodeBase> NodeHandle;
    typedef std::vector<NodeHandle> NodeHandles;

    // Handles of parameter nodes; the getters read entry i as one kind.
    class NIMBIC_API AttrValuePack {
      public:
        explicit AttrValuePack(const std::list<NodeHandle> &items = std::list<NodeHandle>());
        AttrValuePack(const AttrValuePack &other);
        AttrValuePack &operator=(const AttrValuePack &other);
        virtual ~AttrValuePack();

        AttrValuePack &operator+=(const AttrValuePack &other);
        void push_back(const std::list<NodeHandle> &items);
        void push_back(const NodeHandle &item);

        // An empty pack gives the kind's invalid value; an expired entry or
        // one of another kind throws std::bad_cast, an index at or past the
        // end std::out_of_range.
        SheafAttrValTypes::Boolean getAsBoolean(const unsigned long &index) const;
        SheafAttrValTypes::NumericVal<int> getAsInteger(const unsigned long &index) const;
        SheafAttrValTypes::NumericVal<double> getAsDouble(const unsigned long &index) const;
        SheafAttrValTypes::IntegerList getAsIntegerList(const unsigned long &index) const;
        SheafAttrValTypes::String getAsString(const unsigned long &index) const;
        SheafAttrValTypes::DateTime getAsDateTime(const unsigned long &index) const;
        SheafAttrValTypes::TimePeriod getAsTimePeriod(const unsigned long &index) const;
        SheafAttrValTypes::ModifyRecord getAsModifyRecord(const unsigned long &index) const;
        SheafAttrValTypes::Range getAsRange(const unsigned long &index) const;
        SheafAttrValTypes::RGBcolor getAsRGBColor(const unsigned long &index) const;
        SheafAttrValTypes::StartPage getAsStartPage(const unsigned long &index) const;

        std::vector<NodeHandle> m_items;

      private:
        template <class T> T getAsType(const unsigned long &index) const;
    };

    // std::domain_error "JobObjectTreeFactory: Reading JDF file failed." or
    // "JobTicketSetting: Constructing the JobObject tree failed.".
    explicit JobTicketSetting(const wchar_t *path);
    // A tree of the root alone.
    JobTicketSetting();
    JobTicketSetting(const JobTicketSetting &) = delete;
    JobTicketSetting &operator=(const JobTicketSetting &) = delete;
    virtual ~JobTicketSetting();

    boost::shared_ptr<JobObjectTree::ObjectNode> getRootNode() { return m_root; }
    // None of the queries throws; unknown names, relative or null paths and
    // expired handles give empty results.
    NodeHandles getObjPathByAbsPath(const char *path) const;
    NodeHandles getObjPathByRelPath(const NodeHandle &node, const char *name) const;
    AttrValuePack getParamAttrByRelPath(const NodeHandle &node, const char *name) const;
    AttrValuePack getParamAttrByAbsPath(const char *path, const char *name) const;

  private:
    boost::shared_ptr<JobObjectTree::ObjectNode> m_root;
};

} // namespace nimbic_engine

#endif // NIMBIC_JOB_TICKET_SETTING_H
