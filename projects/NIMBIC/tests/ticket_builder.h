// Tickets for the import tests, built through libsheaf's object functions
// and written by its JDF writer into a temporary file.
#ifndef NIMBIC_TESTS_TICKET_BUILDER_H
#define NIMBIC_TESTS_TICKET_BUILDER_H

#include "ticket_fixture.h"

#include <sheaf.h>

#include <memory>
#include <string>
#include <vector>

namespace nimbic_test {

class TicketBuilder {
  public:
    TicketBuilder() {
        newDocument(&document_, "document.pdf");
        newJob(&job_, document_);
    }
    ~TicketBuilder() {
        if (job_ != nullptr) destroy(job_);
    }
    TicketBuilder(const TicketBuilder &) = delete;
    TicketBuilder &operator=(const TicketBuilder &) = delete;

    sheaf_int_object_s *job() const { return job_; }
    int status() const { return status_; }

    TicketBuilder &integer(const char *name, int value) { return check(setIntegerAttribute(job_, name, value)); }
    TicketBuilder &text(const char *name, const char *value) { return check(setStringAttribute(job_, name, value)); }
    TicketBuilder &texts(const char *name, std::vector<const char *> values) {
        values.push_back(nullptr);
        return check(setStringsAttribute(job_, name, const_cast<char **>(values.data())));
    }
    TicketBuilder &object(const char *name, sheaf_int_object_s *value) {
        return check(setObjectAttribute(job_, name, value));
    }
    // Several objects of one attribute go in one call: each call replaces.
    TicketBuilder &objects(const char *name, std::vector<void *> values) {
        values.push_back(nullptr);
        return check(setObjectsAttribute(job_, name, values.data()));
    }
    TicketBuilder &ranges(const char *name, const std::vector<std::pair<long, long>> &bounds) {
        return ranges(job_, name, bounds);
    }
    TicketBuilder &ranges(sheaf_int_object_s *target, const char *name,
                          const std::vector<std::pair<long, long>> &bounds) {
        sheaf_int_attr_s *attr = nullptr;
        for (const auto &b : bounds) {
            sheaf_int_range_s *range = nullptr;
            newRange(&range, b.first, b.second);
            if (attr == nullptr)
                newAttribute(&attr, name, VT_RANGE, range);
            else
                addValue(attr, range);
        }
        check(set(target, attr));
        destroyAttribute(attr);
        return *this;
    }

    // The ticket as JDF text; the builder's job goes with it.
    std::string jdf() {
        sheaf_int_object_s *ticket = nullptr;
        check(newJobTicketInfoFromJob(&ticket, job_));
        job_ = nullptr;
        char *text = nullptr;
        check(writeJobTicketString(ticket, &text));
        const std::string out = text != nullptr ? text : "";
        releaseJobTicketString(text);
        destroy(ticket);
        return out;
    }

  private:
    TicketBuilder &check(int code) {
        if (code != 0 && status_ == 0) status_ = code;
        return *this;
    }

    sheaf_int_object_s *document_ = nullptr;
    sheaf_int_object_s *job_ = nullptr;
    int status_ = 0;
};

} // namespace nimbic_test

#endif // NIMBIC_TESTS_TICKET_BUILDER_H
