#include "ChainedFilterBase.h"

#include <boost/make_shared.hpp>

#include <set>
#include <stdexcept>

namespace JobObjectTree::ChainedFilter {

ChainedFilterBase::ChainedFilterBase() = default;

ChainedFilterBase::ChainedFilterBase(const ChainedFilterBase &other)
    : next(other.next), siblings(other.siblings) {}

ChainedFilterBase &ChainedFilterBase::operator=(const ChainedFilterBase &other) {
    if (this != &other) {
        next = other.next;
        siblings = other.siblings;
    }
    return *this;
}

ChainedFilterBase::~ChainedFilterBase() = default;

void ChainedFilterBase::activate(TreeNodeBase *input, ResultMap *result) {
    const std::vector<TreeNodeBase *> selected = execute(input, result);
    if (next) {
        for (TreeNodeBase *node : selected)
            next->activate(node, result);
    }
    for (const FilterPtr &alternative : siblings)
        alternative->activate(input, result);
}

namespace {

// Every node that activating from start can run: start, its successors and
// alternatives, to any depth.
std::set<const ChainedFilterBase *> reachableFrom(const FilterPtr &start) {
    std::set<const ChainedFilterBase *> seen;
    std::vector<const ChainedFilterBase *> pending;
    if (start) pending.push_back(start.get());
    while (!pending.empty()) {
        const ChainedFilterBase *node = pending.back();
        pending.pop_back();
        if (!seen.insert(node).second) continue;
        if (node->next) pending.push_back(node->next.get());
        for (const FilterPtr &s : node->siblings)
            if (s) pending.push_back(s.get());
    }
    return seen;
}

// The nodes that a * b attaches b to: the end of a's chain, then, for each
// alternative of that end, the same again.
void attachmentPoints(ChainedFilterBase *a, std::vector<ChainedFilterBase *> &points,
                      std::set<const ChainedFilterBase *> &visited) {
    while (a->next)
        a = a->next.get();
    if (!visited.insert(a).second) return;
    points.push_back(a);
    for (const FilterPtr &s : a->siblings)
        if (s) attachmentPoints(s.get(), points, visited);
}

const char *const kCycleText = "ChainedFilter: a rule may not run itself again.";

} // namespace

FilterPtr operator+(const FilterPtr &a, const FilterPtr &b) {
    if (!a || !b) return a;
    if (reachableFrom(b).count(a.get()) != 0) throw std::logic_error(kCycleText);
    a->siblings.push_back(b);
    return a;
}

FilterPtr operator*(const FilterPtr &a, const FilterPtr &b) {
    if (!a || !b) return a;
    std::vector<ChainedFilterBase *> points;
    std::set<const ChainedFilterBase *> visited;
    attachmentPoints(a.get(), points, visited);
    const std::set<const ChainedFilterBase *> fromB = reachableFrom(b);
    for (const ChainedFilterBase *point : points)
        if (fromB.count(point) != 0) throw std::logic_error(kCycleText);
    for (ChainedFilterBase *point : points)
        point->next = b;
    return a;
}

FilterPtr operator+=(const FilterPtr &a, const FilterPtr &b) {
    return a + b;
}

FilterPtr operator*=(const FilterPtr &a, const FilterPtr &b) {
    return a * b;
}

MoveOp::MoveOp(const std::string &step) : m_step(step) {}

MoveOp::~MoveOp() = default;

std::vector<TreeNodeBase *> MoveOp::execute(TreeNodeBase *input, ResultMap * /*result*/) {
    std::vector<TreeNodeBase *> selected;
    TreeNodeBase *cur = getCurJobObjTreeNode(input);
    if (cur == nullptr) return selected;
    if (m_step == "/") {
        selected.push_back(getRootNode(cur));
    } else if (m_step == "..") {
        selected.push_back(input->getParent() != nullptr ? input->getParent() : getRootNode(cur));
    } else if (cur->isObject()) {
        for (const TreeNodeWkPtr &child :
             static_cast<ObjectNode *>(cur)->getObjNodeList(m_step.c_str())) {
            TreeNodeBase *node = wkptr2rawptr(child);
            if (node != nullptr) selected.push_back(node);
        }
    }
    return selected;
}

FilterPtr Move(const std::string &path) {
    FilterPtr first;
    for (const std::string &step : splitPath(path, '/')) {
        const FilterPtr op = boost::make_shared<MoveOp>(step);
        if (first)
            first * op;
        else
            first = op;
    }
    return first;
}

} // namespace JobObjectTree::ChainedFilter
