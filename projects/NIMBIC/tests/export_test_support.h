// Fixtures of the job-ticket export tests: a client item source over a map,
// one run's frame (status and JobIF), the error records a step writes, and
// readers of what libsheaf holds.
#ifndef NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H
#define NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H

#include "ErrorLogger.h"
#include "JobIF.h"
#include "JobStatus.h"
#include "JobTicketInfoIF.h"
#include "MagnificationMap.h"

#include <sheaf.h>

#include <boost/make_shared.hpp>
#include <boost/optional.hpp>
#include <boost/optional/optional_io.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <cwchar>
#include <map>
#include <string>

namespace nimbic_test {

typedef std::map<std::wstring, std::wstring> Items;

// A client item source over a map; counts the reads it answers.
class MapSource : public nimbic_engine::JobTicketInfoIF {
  public:
    explicit MapSource(Items items = Items()) : items(std::move(items)) {}
    virtual ~MapSource() = default;

    std::wstring getDriverName() override { return driverName; }
    std::wstring getSourceName() override { return sourceName; }
    std::wstring getDriverVersion() override { return driverVersion; }
    std::wstring getLogDirectory() override { return L""; }
    std::wstring getMeasurementUnit() override { return unit; }
    int getItemValue(const wchar_t *item, wchar_t *buffer, const char *, const wchar_t *,
                     int) override {
        ++reads;
        const auto found = items.find(item);
        if (found == items.end()) return 1;
        // Writes the whole answer: the caller's buffer is big enough only
        // for answers of the item size.
        std::wcsncpy(buffer, found->second.c_str(), nimbic_engine::JobIF::ITEM_BUFFER_SIZE);
        return 0;
    }
    int getItemIniValue(const wchar_t *item, wchar_t *buffer, const char *file,
                        const wchar_t *function, int line) override {
        const auto found = iniItems.find(item);
        if (found == iniItems.end()) return 1;
        (void)file, (void)function, (void)line;
        std::wcsncpy(buffer, found->second.c_str(), nimbic_engine::JobIF::ITEM_BUFFER_SIZE);
        return 0;
    }

    Items items;
    Items iniItems;
    std::wstring driverName = L"drv";
    std::wstring sourceName = L"";
    std::wstring driverVersion = L"1.0.0";
    std::wstring unit = L"mm";
    int reads = 0;
};

// Items with known values for the steps that record an unknown one, by
// their dialog (PSD) names for a settings store and their NIMBIC names for
// a client source. A run logs its first record only, so a test of one
// record starts from these.
inline const Items &quietPsdItems() {
    static const Items items = {
        {L"sampleprint", L"off"},        {L"bannerpageprint", L"off"},
        {L"userauthentication", L"off"}, {L"cropmarks", L"off"},
        {L"cropmarks_style", L"roman"},  {L"cropmarks_center", L"off"},
        {L"cropmarks_center_style", L"withcircle"},
    };
    return items;
}

inline const Items &quietNimbicItems() {
    static const Items items = {
        {L"sample_set_print", L"off"},   {L"bannerpageprint", L"off"},
        {L"use_authentication", L"off"}, {L"cropmarks", L"off"},
        {L"cropmarks_style", L"roman"},  {L"cropmarks_center", L"off"},
        {L"cropmarks_center_style", L"withcircle"},
    };
    return items;
}

// items over the quiet ones.
inline Items quietly(Items items) {
    items.insert(quietNimbicItems().begin(), quietNimbicItems().end());
    return items;
}

// One run's frame over a client source, the logger re-armed.
struct Frame {
    explicit Frame(Items items = Items())
        : source(std::move(items)), status(boost::make_shared<nimbic_engine::JobStatus>()),
          jobIF(boost::make_shared<nimbic_engine::JobIF>(&source, nullptr, status)) {
        _errlogger.initEventSource(L"drv", L"1.0.0", L"", L"", 2);
    }
    MapSource source;
    boost::shared_ptr<nimbic_engine::JobStatus> status;
    boost::shared_ptr<nimbic_engine::JobIF> jobIF;
};

// The records a piece of work writes to the standard error stream.
template <typename Work> std::string records(Work work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

inline int countOf(const std::string &text, const std::string &what) {
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// The dialog's magnification list, which a store needs before it takes
// items; the first list of a process stays.
inline void magnificationList() {
    nimbic_engine::MagnificationMap::getInstance(L"copies:0;booklet_creepoffset_mm:1;");
}

// The job's paper set by hand, complete: dialog items for a store, NIMBIC
// items for a client.
const std::pair<const wchar_t *, const wchar_t *> kDialogPaper[] = {
    {L"standardpages_paperselectiontype", L"manual"},
    {L"standardpages_inputtray", L"tray1"},
    {L"standardpages_mediatype", L"plain"},
    {L"printsize", L"a4"},
    {L"standardpages_mediaweight_type", L"printersetting"},
};
const Items kPaper = {{L"inputtray_type", L"manual"},
                      {L"standardpages_inputtray", L"tray1"},
                      {L"standardpages_mediatype", L"plain"},
                      {L"printsize", L"a4"},
                      {L"paper_weight_printer_setting", L"printer_setting"}};

// A libsheaf object freed at the end of the scope.
class Object {
  public:
    explicit Object(sheaf_int_object_s *object) : object_(object) {}
    ~Object() {
        if (object_ != nullptr) destroy(object_);
    }
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    sheaf_int_object_s *&get() { return object_; }

  private:
    sheaf_int_object_s *object_;
};

inline sheaf_int_object_s *makeJob() {
    sheaf_int_object_s *document = nullptr, *job = nullptr;
    if (newDocument(&document, "doc") != SHEAF_OK) return nullptr;
    if (newJob(&job, document) != SHEAF_OK) {
        destroy(document);
        return nullptr;
    }
    return job;
}

template <typename T> boost::optional<T> first(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    boost::optional<T> value;
    if (attr != nullptr && hasNextValue(attr)) value = *static_cast<T *>(nextValue(attr));
    destroyAttribute(attr);
    return value;
}

inline boost::optional<int> intOf(sheaf_int_object_s *object, const char *name) {
    return first<int>(object, name);
}

inline boost::optional<double> doubleOf(sheaf_int_object_s *object, const char *name) {
    return first<double>(object, name);
}

inline boost::optional<std::string> textOf(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    boost::optional<std::string> value;
    if (attr != nullptr && hasNextValue(attr)) {
        const char *text = static_cast<const char *>(nextValue(attr));
        if (text != nullptr) value = std::string(text);
    }
    destroyAttribute(attr);
    return value;
}

typedef std::map<std::string, std::string> Attributes;

// Every attribute the object holds, its first value as text (an object's
// as the empty text).
inline Attributes attributesOf(sheaf_int_object_s *object) {
    Attributes result;
    sheaf_int_attr_s **set = nullptr;
    getSetAttributes(object, &set);
    for (sheaf_int_attr_s **a = set; a != nullptr && *a != nullptr; ++a) {
        const std::string type = getValueType(*a);
        if (!hasNextValue(*a)) continue;
        void *value = nextValue(*a);
        char text[64] = "";
        if (type == VT_INTEGER)
            std::snprintf(text, sizeof text, "%d", *static_cast<int *>(value));
        else if (type == VT_DOUBLE)
            std::snprintf(text, sizeof text, "%g", *static_cast<double *>(value));
        result[getName(*a)] = type == VT_STRING ? static_cast<const char *>(value) : text;
    }
    freeSetAttributesList(set);
    return result;
}

// The object an object attribute holds, or none.
inline sheaf_int_object_s *objectOf(sheaf_int_object_s *object, const char *name) {
    sheaf_int_attr_s *attr = get(object, name);
    sheaf_int_object_s *child = nullptr;
    if (attr != nullptr && hasNextValue(attr))
        child = static_cast<sheaf_int_object_s *>(nextValue(attr));
    destroyAttribute(attr);
    return child;
}

} // namespace nimbic_test

#endif // NIMBIC_TESTS_EXPORT_TEST_SUPPORT_H
