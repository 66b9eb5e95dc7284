// Exhausted memory at the C-linkage interface: with every allocation
// failing, the functions C callers use report the failure and throw nothing.
// A binary of its own, since it replaces the global allocation functions.
#include "ConvertToMac.h"
#include "OSDepend_import.h"
#include "StringUtl.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {

bool failAllocations = false;

// Allocations fail while it lives.
class NoMemory {
  public:
    NoMemory() { failAllocations = true; }
    ~NoMemory() { failAllocations = false; }
    NoMemory(const NoMemory &) = delete;
    NoMemory &operator=(const NoMemory &) = delete;
};

} // namespace

// The replacements pair malloc with free; GCC, seeing new's result reach
// free once they are inlined, would take it for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void *operator new(std::size_t size) {
    if (failAllocations) throw std::bad_alloc();
    if (void *memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept {
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept {
    std::free(memory);
}

#pragma GCC diagnostic pop

namespace {

TEST(OutOfMemory, WideFileOpenGivesNullWithENOMEM) {
    // Longer than any text kept without allocating.
    const wchar_t path[] = L"/nonexistent-dir/a-job-ticket-with-a-long-name.jdf";
    FILE *file = reinterpret_cast<FILE *>(1);
    int error = 0;
    {
        const NoMemory noMemory;
        file = _wfopen(path, L"r");
        error = errno;
    }
    EXPECT_EQ(file, nullptr);
    EXPECT_EQ(error, ENOMEM);
}

TEST(OutOfMemory, BoundedFunctionsNeedNoMemory) {
    wchar_t wide[8] = L"ab";
    char narrow[8] = "ab";
    int results[6] = {};
    {
        const NoMemory noMemory;
        results[0] = wcscpy_s(wide, 8, L"xy");
        results[1] = wcscat_s(wide, 8, L"z");
        results[2] = strcpy_s(narrow, 8, "xy");
        results[3] = strcat_s(narrow, 8, "z");
        results[4] = _itow_s(-12, wide, 8, 10);
        results[5] = _wtoi(L"42");
    }
    const int expected[6] = {0, 0, 0, 0, 0, 42};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(results[i], expected[i]) << i;
    EXPECT_STREQ(wide, L"-12");
    EXPECT_STREQ(narrow, "xyz");
}

TEST(OutOfMemory, ImportConversionsFailAndKeepTheOutput) {
    const std::string narrowInput = "a text far longer than any kept in place";
    const std::wstring wideInput = L"a text far longer than any kept in place";
    std::wstring wide = L"previous";
    std::string narrow = "previous";
    bool toWide = true, toNarrow = true;
    {
        const NoMemory noMemory;
        toWide = nimbic_engine::mbstr2wstr(narrowInput, wide);
        toNarrow = nimbic_engine::wstr2mbstr(wideInput, narrow);
    }
    EXPECT_FALSE(toWide);
    EXPECT_FALSE(toNarrow);
    EXPECT_EQ(wide, L"previous");
    EXPECT_EQ(narrow, "previous");
}

TEST(OutOfMemory, SplitStringGivesWhatItCollected) {
    const std::wstring text = L"1-3,5,7-";
    std::vector<std::wstring> pieces;
    bool threw = false;
    {
        const NoMemory noMemory;
        try {
            pieces = SplitString(text, L",", true);
        } catch (...) {
            threw = true;
        }
    }
    EXPECT_FALSE(threw);
    EXPECT_TRUE(pieces.empty());
}

} // namespace
