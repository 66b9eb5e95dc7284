/*
 * layout_internal.h - what the layout writer's and reader's sources share:
 * range texts and the names of the LayoutPreparationParams partitions.
 * Not installed.
 */
#ifndef SHEAF_LAYOUT_INTERNAL_H
#define SHEAF_LAYOUT_INTERNAL_H

#include "sheaf_jdf_color.h"
#include "sheaf_jdf_layout.h"
#include "sheaf_jdf_output.h"
#include "output_internal.h" /* firstChildNamed, childrenNamed, sameText */
#include "rw_internal.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace sheaf::layout {

constexpr const char kLPP[] = "LayoutPreparationParams";
constexpr const char kCellIndex[] = "CellIndex";
constexpr const char kSide[] = "Side";
constexpr const char kRunIndex[] = "RunIndex";
constexpr const char kPageCell[] = "PageCell";

/* "%ld" for a single page, "%ld ~ %ld" otherwise. */
std::string rangeText(const sheaf_int_range_s *range);
/* The ranges of a range-list attribute as a page list: range texts joined
 * by single blanks, however long. */
std::string pageListText(sheaf_int_object_s *object, const char *name);
/* Whether the range is the whole range 0 ~ -1. */
bool isWholeRange(const sheaf_int_range_s *range);
/* Whether job-level-pages (1 or -1) asks for one run list for the job. */
bool isJobLevelPages(sheaf_int_object_s *job);
/* The element's attribute value, or none. */
bool attrValue(XERCES_CPP_NAMESPACE::DOMElement *element, const char *name, std::string *out);

/*
 * Set a list attribute of the values, taking them over; values the object
 * does not take are freed. No values clear the attribute (nothing is set
 * when it holds none). The status of the set.
 */
int setList(sheaf_int_object_s *object, const char *name, const char *valueType,
            const std::vector<void *> &values);

/*
 * While alive, findContainerObject answers for the one container list it
 * was made for from an index of the containers written so far, keyed by
 * the file name and format that containerEquals compares, instead of
 * comparing each document's container with every one before it. One per
 * thread; a list changed by anything else is walked as before.
 */
class ContainerIndex {
  public:
    explicit ContainerIndex(sheaf_int_object_s ***list);
    ~ContainerIndex();
    ContainerIndex(const ContainerIndex &) = delete;
    ContainerIndex &operator=(const ContainerIndex &) = delete;

    /* The index kept for list, or NULL when none is or it is out of step. */
    static ContainerIndex *of(sheaf_int_object_s ***list);
    /* The number of the first container written with key, or -1. */
    int find(const std::string &key) const;
    /* The container just appended as number count(), with its key if any. */
    void appended(const std::string *key);
    int count() const { return count_; }

  private:
    sheaf_int_object_s ***list_;
    ContainerIndex *outer_;
    std::unordered_map<std::string, int> byKey_;
    int count_ = 0;
};

/* What containerEquals compares of a container, as a key; false for an
 * object the key cannot stand for (not a container, values not texts). */
bool containerKey(sheaf_int_object_s *container, std::string *key);

} // namespace sheaf::layout

#endif /* SHEAF_LAYOUT_INTERNAL_H */
