/*
 * jobnode_internal.h - what the job node's writers and readers share: texts
 * of value records, lists of an object's values, child lookups, the
 * control-character forms of audit texts. Not installed.
 */
#ifndef SHEAF_JOBNODE_INTERNAL_H
#define SHEAF_JOBNODE_INTERNAL_H

#include "rw_internal.h"
#include "sheaf_jdf_jobnode.h"

#include <string>
#include <vector>

/* The job node's own helpers; a namespace of their own keeps them apart
 * from the helpers of the other families of the writer and reader. */
namespace sheaf::rw::jobnode {

/* Date-time and time-period texts of the value records. */
std::string dateTimeText(const sheaf_int_date_time_s *dt);
std::string timePeriodText(const sheaf_time_period_s *tp);
/* The date-time of an attribute, or the placeholder when it is not set. */
std::string timeStampText(sheaf_int_object_s *obj, const char *name);

/* The values of a list attribute, in order, up to the first not-set value. */
std::vector<int> intValues(sheaf_int_object_s *obj, const char *name);
std::vector<std::string> stringValues(sheaf_int_object_s *obj, const char *name);
/* The values joined by single blanks. */
std::string joined(const std::vector<std::string> &values);

/* Set an attribute on an element, tracing a DOM failure; nothing for a NULL
 * value or element. The DOM layer's code. */
int put(DOMElement *element, const char *name, const char *value);
inline int put(DOMElement *element, const char *name, const std::string &value) {
    return put(element, name, value.c_str());
}

/* The last child element named name, or NULL. */
DOMElement *lastChildElement(DOMElement *parent, const char *name);

/* getUsageCounterResource, with the new resource's input link in *link
 * (NULL when the DOM layer made none). */
DOMElement *usageCounterResource(jdf_template_info_s *context, DOMElement **link);

/* The input link that the link pool of the document holds for a resource:
 * its element name followed by "Link" and rRef its ID; NULL without one. */
DOMElement *inputLinkOf(jdf_template_info_s *context, DOMElement *resource);

/* A text as it goes into an audit: its control characters encoded when the
 * library's encoding is switched on. */
std::string encodedText(const char *text);
/* A text as it comes out of an audit: decoded when the library's decoding is
 * switched on and the text holds references. */
std::string decodedText(const char *text);

/* A new date-time from its text, NULL when it does not parse. */
sheaf_int_date_time_s *parseDateTime(const char *text);
/* The whole text as a decimal int; false for anything else. */
bool decimalInt(const char *text, int *out);
/* Set a freshly built list attribute on holder and free the attribute; when
 * the holder refuses it, the objects or value records it holds are freed
 * too. The status of the set. */
int setBuiltList(sheaf_int_object_s *holder, sheaf_int_attr_s *list);
/* Append an object to an object-list attribute of holder (fetch, add,
 * set); the holder takes it over on 0, else it stays the caller's. */
int appendObject(sheaf_int_object_s *holder, const char *name, sheaf_int_object_s *object);
/*
 * The numbered job comments (job-comments) of one read of the JDF node's
 * comments, kept aside and appended in one set (commit, also on
 * destruction), so that n comments do not copy a growing list n times.
 * When the set fails they are appended one by one as they were read.
 */
class JobComments {
  public:
    explicit JobComments(sheaf_int_object_s *job) : job_(job) {}
    ~JobComments() { commit(); }
    JobComments(const JobComments &) = delete;
    JobComments &operator=(const JobComments &) = delete;
    void add(const char *text) { texts_.emplace_back(text); }
    void commit();

  private:
    sheaf_int_object_s *job_;
    std::vector<std::string> texts_;
};
/* readCommentElement, the numbered job comments into the batch when there is one. */
parser_result_s readComment(DOMElement *element, sheaf_int_object_s *ticket, JobComments *batch);

/* A new usage counter read from a UsageCounter resource, its link and its
 * audit; NULL when none can be made. */
sheaf_int_object_s *readUsageCounter(DOMElement *element);

/* Append values collected in one pass to a list attribute of holder with
 * one fetch and one set, so that n values cost one copy of the list and not
 * n. True when the holder took them all over; on false it took none and
 * they stay the caller's, who appends them one by one (what each call
 * keeps is kept) or frees them. */
template <typename T>
bool appendAll(sheaf_int_object_s *holder, const char *name, const char *valueType,
               const std::vector<T *> &values) {
    if (values.empty()) return true;
    sheaf_int_attr_s *list = get(holder, name);
    int status = list ? SHEAF_OK : newAttribute(&list, name, valueType, nullptr);
    for (size_t i = 0; status == SHEAF_OK && i < values.size(); ++i)
        status = addValue(list, values[i]);
    if (status == SHEAF_OK) status = set(holder, list);
    destroyAttribute(list);
    return status == SHEAF_OK;
}
/* appendAll for objects; when that fails each is appended on its own as
 * appendObject does and freed when the holder refuses it. */
void appendObjects(sheaf_int_object_s *holder, const char *name,
                   const std::vector<sheaf_int_object_s *> &objects);

} // namespace sheaf::rw::jobnode

#endif /* SHEAF_JOBNODE_INTERNAL_H */
