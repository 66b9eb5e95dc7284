// The rule language of the import: filter nodes joined into chains with `*`
// (each node works on what its predecessor selected) and alternatives with
// `+` (further continuations from the same input), run with activate on a
// tree node, writing NIMBIC items into an insertion-ordered result map.
#ifndef NIMBIC_CHAINED_FILTER_BASE_H
#define NIMBIC_CHAINED_FILTER_BASE_H

#include "JobObjectTree.h"
#include "nimbic_export.h"

#include <boost/shared_ptr.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace JobObjectTree {

// Entries in the order of their first insertion; a key written again keeps
// its place and takes the new value.
template <class K, class V, class Eq = std::equal_to<K>> class insertorder_map {
  public:
    typedef std::pair<K, V> value_type;
    typedef typename std::vector<value_type>::iterator iterator;
    typedef typename std::vector<value_type>::const_iterator const_iterator;

    insertorder_map() = default;
    insertorder_map(const insertorder_map &) = default;
    insertorder_map &operator=(const insertorder_map &) = default;
    virtual ~insertorder_map() = default;

    iterator find(const K &key) {
        Eq equal;
        for (iterator it = m_entries.begin(); it != m_entries.end(); ++it)
            if (equal(it->first, key)) return it;
        return m_entries.end();
    }
    const_iterator find(const K &key) const {
        Eq equal;
        for (const_iterator it = m_entries.begin(); it != m_entries.end(); ++it)
            if (equal(it->first, key)) return it;
        return m_entries.end();
    }
    V &operator[](const K &key) {
        const iterator found = find(key);
        if (found != m_entries.end()) return found->second;
        m_entries.emplace_back(key, V());
        return m_entries.back().second;
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    void clear() { m_entries.clear(); }

  private:
    std::vector<value_type> m_entries;
};

namespace ChainedFilter {

// NIMBIC item name to NIMBIC value, as the rules of one converter run wrote
// them.
typedef insertorder_map<std::wstring, std::wstring> ResultMap;

class ChainedFilterBase;
typedef boost::shared_ptr<ChainedFilterBase> FilterPtr;

class NIMBIC_API ChainedFilterBase {
  public:
    ChainedFilterBase();
    // Shares the successor and the alternatives; nothing is deep-copied.
    ChainedFilterBase(const ChainedFilterBase &other);
    ChainedFilterBase &operator=(const ChainedFilterBase &other);

    // The selected nodes, in order; may write into the result map.
    virtual std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) = 0;
    virtual ~ChainedFilterBase();

    // Depth first: the successor on each selected node in turn, then the
    // alternatives on the same input. Catches nothing.
    void activate(TreeNodeBase *input, ResultMap *result);

    FilterPtr next;
    std::vector<FilterPtr> siblings;
};

// Appends b to a's alternatives and returns a; std::logic_error when a is
// reachable from b, since running the rule would never end.
NIMBIC_API FilterPtr operator+(const FilterPtr &a, const FilterPtr &b);
// Attaches b after the last node of a's chain and, recursively, after the
// ends of that node's alternatives; returns a. std::logic_error, with
// nothing changed, when a node it would attach b to is reachable from b.
NIMBIC_API FilterPtr operator*(const FilterPtr &a, const FilterPtr &b);
NIMBIC_API FilterPtr operator+=(const FilterPtr &a, const FilterPtr &b);
NIMBIC_API FilterPtr operator*=(const FilterPtr &a, const FilterPtr &b);

// One step of a path: "/" the root, ".." the parent of the input, any other
// text the object children of that name of the current object.
class NIMBIC_API MoveOp : public ChainedFilterBase {
  public:
    explicit MoveOp(const std::string &step);
    ~MoveOp() override;
    std::vector<TreeNodeBase *> execute(TreeNodeBase *input, ResultMap *result) override;

  private:
    std::string m_step;
};

// A chain of MoveOp steps for a "/"-separated path.
NIMBIC_API FilterPtr Move(const std::string &path);

} // namespace ChainedFilter
} // namespace JobObjectTree

#endif // NIMBIC_CHAINED_FILTER_BASE_H
