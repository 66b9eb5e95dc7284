// The job-object tree of an import: object nodes for job-ticket objects and
// parameter nodes for their attribute values, read from a JDF ticket through
// libsheaf. Readers hold weak handles, which expire with the tree.
#ifndef NIMBIC_JOB_OBJECT_TREE_H
#define NIMBIC_JOB_OBJECT_TREE_H

#include "SheafValueBase.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <list>
#include <map>
#include <string>
#include <vector>

struct sheaf_int_object_s;

namespace JobObjectTree {

class TreeNodeBase;
class ObjectNode;

typedef boost::weak_ptr<TreeNodeBase> TreeNodeWkPtr;
typedef std::list<TreeNodeWkPtr> TreeNodeWkList;

// The name of the node holding the job-ticket object's own attributes.
extern NIMBIC_API const std::string JOB_TICKET_OBJ_NAME;

class NIMBIC_API TreeNodeBase {
  public:
    virtual bool isObject() const = 0;
    virtual ~TreeNodeBase();
    TreeNodeBase(const TreeNodeBase &) = delete;
    TreeNodeBase &operator=(const TreeNodeBase &) = delete;

    const char *getAttrName() const { return m_name.c_str(); }
    void setAttrName(const char *name) { m_name = name != nullptr ? name : ""; }
    TreeNodeBase *getParent() const { return m_parent; }
    void setParent(TreeNodeBase *parent) { m_parent = parent; }

  protected:
    // A node made with an object parent is handed to that parent's branch
    // by the most derived constructor, once the node is whole: from then on
    // the parent owns it.
    TreeNodeBase(const char *name, TreeNodeBase *parent);
    void attachToParent();

  private:
    std::string m_name;
    TreeNodeBase *m_parent;
};

// The children of an object node by name (byte order); equal names keep
// their insertion order.
class NIMBIC_API NodeBranch {
  public:
    NodeBranch() = default;
    NodeBranch(const NodeBranch &) = delete;
    NodeBranch &operator=(const NodeBranch &) = delete;
    virtual ~NodeBranch();

    // Takes ownership of a node allocated with new (also when filing fails).
    boost::shared_ptr<TreeNodeBase> add(TreeNodeBase *node);
    boost::shared_ptr<TreeNodeBase> add(const boost::shared_ptr<TreeNodeBase> &node);
    // Children of that name in insertion order; all of them (by name, then
    // insertion) for null.
    TreeNodeWkList operator[](const char *name) const;
    std::list<std::string> getAttrNameList() const;
    void clear() { m_children.clear(); }

  private:
    std::multimap<std::string, boost::shared_ptr<TreeNodeBase>> m_children;
};

class NIMBIC_API ParamNode : public TreeNodeBase {
  public:
    // Takes ownership of value, which was allocated with new.
    ParamNode(const char *name, SheafAttrValTypes::SheafValueBase *value, TreeNodeBase *parent);
    ParamNode(const char *name, const boost::shared_ptr<SheafAttrValTypes::SheafValueBase> &value,
              TreeNodeBase *parent);
    ~ParamNode() override;
    bool isObject() const override { return false; }
    boost::weak_ptr<SheafAttrValTypes::SheafValueBase> getParamWkptr() const { return m_value; }

  private:
    boost::shared_ptr<SheafAttrValTypes::SheafValueBase> m_value;
};

class NIMBIC_API ObjectNode : public TreeNodeBase {
  public:
    ObjectNode(const char *name, TreeNodeBase *parent);
    ~ObjectNode() override;
    bool isObject() const override { return true; }

    // Makes this node the parent of node (allocated with new) and owns it.
    boost::shared_ptr<TreeNodeBase> insert(TreeNodeBase *node);
    TreeNodeWkList getNodeList(const char *name) const { return m_branch[name]; }
    TreeNodeWkList getObjNodeList(const char *name) const;
    TreeNodeWkList getParamNodeList(const char *name) const;
    std::list<std::string> getAttrNameList() const { return m_branch.getAttrNameList(); }
    void clear() { m_branch.clear(); }

  private:
    friend class TreeNodeBase;
    NodeBranch m_branch;
};

// Appends, for each handle it is applied to, that node's object children
// of one name.
class NIMBIC_API ObjNodeName2PointerList {
  public:
    ObjNodeName2PointerList(const std::string &name, TreeNodeWkList *out)
        : m_name(name), m_out(out) {}
    void operator()(const TreeNodeWkPtr &node) const;

  private:
    std::string m_name;
    TreeNodeWkList *m_out;
};

// The topmost ancestor; null for an empty or expired handle or a null node.
NIMBIC_API TreeNodeBase *getRootNode(const TreeNodeWkPtr &node);
NIMBIC_API TreeNodeBase *getRootNode(TreeNodeBase *node);
// The value of a parameter node; null for an object node or null.
NIMBIC_API SheafAttrValTypes::SheafValueBase *getValueBaseFromNode(TreeNodeBase *node);
// The object a rule works on: the node itself, or a parameter's object.
NIMBIC_API TreeNodeBase *getCurJobObjTreeNode(TreeNodeBase *node);
// "/" first for a leading separator, then the non-empty pieces; "/" alone
// for the empty path.
NIMBIC_API std::vector<std::string> splitPath(const std::string &path, const char &sep);

// The value holder of a parameter node of T's kind; null otherwise.
template <class T>
SheafAttrValTypes::SheafValueContainer<T> *getValueFromNode(const TreeNodeWkPtr &node) {
    const boost::shared_ptr<TreeNodeBase> locked = node.lock();
    SheafAttrValTypes::SheafValueBase *value = getValueBaseFromNode(locked.get());
    if (value == nullptr || value->belong() != T::typeID) return nullptr;
    return static_cast<SheafAttrValTypes::SheafValueContainer<T> *>(value);
}

// Reads a parsed JDF ticket and builds its tree once.
class NIMBIC_API JobObjectTreeFactory {
  public:
    // std::domain_error "JobObjectTreeFactory: Reading JDF file failed."
    // when the file cannot be opened.
    explicit JobObjectTreeFactory(const wchar_t *path);
    // std::domain_error "JobObjectTreeFactory: Invalid JDF string." for an
    // empty text.
    explicit JobObjectTreeFactory(const std::string &jdfText);
    JobObjectTreeFactory(const JobObjectTreeFactory &) = delete;
    JobObjectTreeFactory &operator=(const JobObjectTreeFactory &) = delete;
    virtual ~JobObjectTreeFactory();

    // The root "/", or empty when the text was no ticket or a value was
    // refused. Releases the parsed ticket: call it once.
    boost::shared_ptr<ObjectNode> createJobObjTree();

  private:
    static sheaf_int_object_s *createSheafObject(const char *text);

    sheaf_int_object_s *m_ticket;
};

} // namespace JobObjectTree

// Weak-handle casts: empty for empty, expired or unsuitable input.
template <class To, class From>
boost::weak_ptr<To> dynamic_wkptr_cast(const boost::weak_ptr<From> &from) {
    return boost::dynamic_pointer_cast<To>(from.lock());
}

template <class To, class From>
boost::weak_ptr<To> static_wkptr_cast(const boost::weak_ptr<From> &from) {
    return boost::static_pointer_cast<To>(from.lock());
}

template <class T> T *wkptr2rawptr(const boost::weak_ptr<T> &handle) {
    return handle.lock().get();
}

#endif // NIMBIC_JOB_OBJECT_TREE_H
