// The vocabularies are built while libnimbic is loaded: the NIMBIC constants
// first, each vocabulary in its table's order, the PSD constants next, and all
// of them before a client library's static initialiser reads them.
//
// The order is observed through the heap: a constant whose text does not fit
// in the string object allocates its buffer when it is built, and this program
// replaces the global operator new to log every allocation of the process from
// the first one on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>
#include <unordered_map>

#include "vocabulary_manifest.h"
#include "vocabulary_reader_library.h"

namespace {

// Room for everything allocated before and while the libraries load.
constexpr std::size_t kAllocationLogCapacity = std::size_t{1} << 16;

// Zero-initialised, so usable before any static initialiser has run.
const void *allocationLog[kAllocationLogCapacity];
std::size_t allocationCount;

} // namespace

// Kept out of line: inlined into a caller, GCC pairs the malloc and free
// inside them with the new and delete expressions and warns of a mismatch.
[[gnu::noinline]] void *operator new(std::size_t size) {
    void *block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    if (allocationCount < kAllocationLogCapacity) {
        allocationLog[allocationCount++] = block;
    }
    return block;
}

[[gnu::noinline]] void operator delete(void *block) noexcept {
    std::free(block);
}

[[gnu::noinline]] void operator delete(void *block, std::size_t) noexcept {
    std::free(block);
}

namespace {

class VocabularyLoadOrder : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the map allocates anything itself; a freed block that
        // was handed out again counts at its last allocation.
        const std::size_t logged = allocationCount;
        ASSERT_LT(logged, kAllocationLogCapacity) << "allocation log overflowed";
        for (std::size_t i = 0; i < logged; ++i) {
            lastAllocation_[allocationLog[i]] = i;
        }
    }

    // Position in the log of the allocation that holds the text, or -1 when
    // the text lives inside the string object.
    long positionOf(const std::wstring &text) const {
        const char *object = reinterpret_cast<const char *>(&text);
        const char *data = reinterpret_cast<const char *>(text.data());
        if (data >= object && data < object + sizeof text) {
            return -1;
        }
        const auto found = lastAllocation_.find(text.data());
        return found == lastAllocation_.end() ? -2 : static_cast<long>(found->second);
    }

    std::unordered_map<const void *, std::size_t> lastAllocation_;
};

TEST_F(VocabularyLoadOrder, NimbicThenPsdEachInTableOrder) {
    struct Vocabulary {
        const char *name;
        const VocabularyConstant *begin;
        const VocabularyConstant *end;
    };
    const Vocabulary vocabularies[] = {
        {"nimbic", std::begin(kNimbicVocabulary), std::end(kNimbicVocabulary)},
        {"psd", std::begin(kPsdVocabulary), std::end(kPsdVocabulary)},
    };
    // Most texts are longer than the string object holds; far fewer heap
    // buffers would mean the observation says nothing.
    constexpr std::size_t kMinimumObserved = 2000;
    long previous = -1;
    std::string previousName = "(start)";
    for (const Vocabulary &vocabulary : vocabularies) {
        std::size_t observed = 0;
        for (const VocabularyConstant *c = vocabulary.begin; c != vocabulary.end; ++c) {
            if (c->constant == nullptr) {
                continue;
            }
            const std::string name =
                std::string(vocabulary.name) + "::" + c->item + "::" + c->member;
            const long position = positionOf(*c->constant);
            if (position == -1) {
                continue;
            }
            ASSERT_NE(position, -2) << name << " holds a buffer allocated after load";
            ASSERT_GT(position, previous) << name << " was built before " << previousName;
            previous = position;
            previousName = name;
            ++observed;
        }
        EXPECT_GE(observed, kMinimumObserved) << vocabulary.name;
    }

    // The reader library's initialiser copied constants after both were built.
    EXPECT_GT(positionOf(psdCopyAtLoad()), previous);
    EXPECT_GT(positionOf(nimbicCopyAtLoad()), previous);
}

TEST_F(VocabularyLoadOrder, ClientInitialiserReadsBuiltConstants) {
    EXPECT_EQ(psdCopyAtLoad(), L"pwmk_font");
    EXPECT_EQ(nimbicCopyAtLoad(), L"_slipsheet1_slipsheet");
}

TEST_F(VocabularyLoadOrder, ClientSeesTheSameObjects) {
    EXPECT_EQ(psdAddressSeenByReader(), &varnholt_driver::psd::staple::off);
    EXPECT_EQ(nimbicAddressSeenByReader(), &varnholt_driver::nimbic::can_duplex::back);
}

} // namespace
