// The export when the system fails it: every allocation of one export
// failing in turn, a libsheaf call failing with result 1, and a host name
// that cannot be had or does not fit. A binary of its own, since it replaces
// the allocation functions and gethostname.
#include "Job.h"
#include "JobTicketImportSetting.h"

#include "export_test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <regex>
#include <new>
#include <sstream>
#include <unistd.h>

namespace {

// Allocations counted down while armed; the one that reaches 0 fails.
long countdown = 0;
bool armed = false;

// Blocks handed out and not yet given back, counted over the whole process.
long liveBlocks = 0;

// The XML parser's own allocations are left alone: when one of them fails
// the parser itself loses what it had built, which no caller can give back.
// So are those of libsheaf's JDF writer, which keeps going with less when
// memory fails it and loses blocks when it gives up; the export is tested
// with the writer failing as a whole instead.
bool parserAllocation = false;
bool rendering = false;
bool failRendering = false;

bool failThisOne() {
    return armed && !parserAllocation && !rendering && --countdown == 0;
}

bool fromParser(void *caller) {
    Dl_info info;
    return dladdr(caller, &info) != 0 && info.dli_fname != nullptr &&
           std::strstr(info.dli_fname, "xerces") != nullptr;
}

// Arms the countdown for the allocation after the next n - 1.
class FailAllocation {
  public:
    explicit FailAllocation(long n) {
        countdown = n;
        armed = true;
    }
    ~FailAllocation() { armed = false; }
    // Whether the failing allocation came to pass.
    static bool happened() { return countdown <= 0; }
    FailAllocation(const FailAllocation &) = delete;
    FailAllocation &operator=(const FailAllocation &) = delete;
};

enum HostMode { kRealHost, kNoHost, kLongHost };
HostMode hostMode = kRealHost;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer owns malloc and looks its own functions up through
// it as it starts: under it only new and delete are taken over, and its leak
// check covers the rest.
#define COUNT_IN_NEW 1
#else
#define COUNT_IN_NEW 0
#endif

#if !COUNT_IN_NEW
// Calls made while the real functions are being looked up are served from
// here; nothing of it is ever freed.
alignas(16) char bootstrap[4096];
std::size_t bootstrapUsed = 0;
bool resolving = false;

void *(*realMalloc)(std::size_t) = nullptr;
void *(*realCalloc)(std::size_t, std::size_t) = nullptr;
void *(*realRealloc)(void *, std::size_t) = nullptr;
void (*realFree)(void *) = nullptr;

void resolve() {
    if (realFree != nullptr || resolving) return;
    resolving = true;
    realMalloc = reinterpret_cast<void *(*)(std::size_t)>(dlsym(RTLD_NEXT, "malloc"));
    realCalloc = reinterpret_cast<void *(*)(std::size_t, std::size_t)>(dlsym(RTLD_NEXT, "calloc"));
    realRealloc = reinterpret_cast<void *(*)(void *, std::size_t)>(dlsym(RTLD_NEXT, "realloc"));
    realFree = reinterpret_cast<void (*)(void *)>(dlsym(RTLD_NEXT, "free"));
    resolving = false;
}

void *fromBootstrap(std::size_t size) {
    const std::size_t rounded = (size + 15) & ~std::size_t(15);
    if (bootstrapUsed + rounded > sizeof bootstrap) return nullptr;
    void *memory = bootstrap + bootstrapUsed;
    bootstrapUsed += rounded;
    return memory;
}

bool isBootstrap(void *memory) {
    return memory >= static_cast<void *>(bootstrap) &&
           memory < static_cast<void *>(bootstrap + sizeof bootstrap);
}

#endif

} // namespace

// Exported, so that the libraries' calls reach them.
#define INTERPOSED __attribute__((visibility("default")))

extern "C" {

#if !COUNT_IN_NEW
INTERPOSED void *malloc(std::size_t size) {
    resolve();
    if (realMalloc == nullptr) return fromBootstrap(size);
    if (failThisOne()) {
        errno = ENOMEM;
        return nullptr;
    }
    void *memory = realMalloc(size);
    if (memory != nullptr) ++liveBlocks;
    return memory;
}

INTERPOSED void *calloc(std::size_t count, std::size_t size) {
    resolve();
    if (realCalloc == nullptr) {
        void *memory = fromBootstrap(count * size);
        if (memory != nullptr) std::memset(memory, 0, count * size);
        return memory;
    }
    if (failThisOne()) {
        errno = ENOMEM;
        return nullptr;
    }
    void *block = realCalloc(count, size);
    if (block != nullptr) ++liveBlocks;
    return block;
}

INTERPOSED void *realloc(void *memory, std::size_t size) {
    resolve();
    if (failThisOne()) {
        errno = ENOMEM;
        return nullptr;
    }
    void *block = realRealloc(memory, size);
    if (memory == nullptr && block != nullptr) ++liveBlocks;
    if (memory != nullptr && size == 0 && block == nullptr) --liveBlocks;
    return block;
}

INTERPOSED void free(void *memory) {
    if (memory == nullptr || isBootstrap(memory)) return;
    resolve();
    --liveBlocks;
    realFree(memory);
}
#endif

INTERPOSED int writeJobTicketString(sheaf_int_object_s *ticket, char **text) {
    static int (*real)(sheaf_int_object_s *, char **) =
        reinterpret_cast<int (*)(sheaf_int_object_s *, char **)>(
            dlsym(RTLD_NEXT, "writeJobTicketString"));
    if (failRendering) {
        *text = nullptr;
        return SHEAF_ERR_MEMORY;
    }
    rendering = true;
    const int result = real(ticket, text);
    rendering = false;
    return result;
}

INTERPOSED int gethostname(char *name, std::size_t length) {
    if (hostMode == kNoHost) {
        errno = EFAULT;
        return -1;
    }
    const std::string host = hostMode == kLongHost ? std::string(250, 'h') : std::string("real");
    if (host.size() + 1 > length) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(name, host.c_str(), host.size() + 1);
    return 0;
}

} // extern "C"

// new and delete on the counted malloc and free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

void *allocate(std::size_t size, void *caller) {
    parserAllocation = armed && fromParser(caller);
#if COUNT_IN_NEW
    const bool fail = failThisOne();
    parserAllocation = false;
    if (fail) throw std::bad_alloc();
    void *memory = std::malloc(size == 0 ? 1 : size);
    if (memory != nullptr) ++liveBlocks;
#else
    void *memory = std::malloc(size == 0 ? 1 : size);
    parserAllocation = false;
#endif
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

void release(void *memory) {
#if COUNT_IN_NEW
    if (memory != nullptr) --liveBlocks;
#endif
    std::free(memory);
}

} // namespace

INTERPOSED void *operator new(std::size_t size) {
    return allocate(size, __builtin_return_address(0));
}

INTERPOSED void *operator new[](std::size_t size) {
    return allocate(size, __builtin_return_address(0));
}

INTERPOSED void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    try {
        return allocate(size, __builtin_return_address(0));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

INTERPOSED void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    try {
        return allocate(size, __builtin_return_address(0));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

INTERPOSED void operator delete(void *memory) noexcept {
    release(memory);
}

INTERPOSED void operator delete[](void *memory) noexcept {
    release(memory);
}

INTERPOSED void operator delete(void *memory, std::size_t) noexcept {
    release(memory);
}

INTERPOSED void operator delete[](void *memory, std::size_t) noexcept {
    release(memory);
}

#pragma GCC diagnostic pop

// glibc's newlocale keeps the search path it builds from LOCPATH; the leak
// checker is told so.
extern "C" INTERPOSED const char *__lsan_default_suppressions() {
    return "leak:__argz_add_sep\nleak:__argz_create_sep\n";
}

namespace {

using namespace nimbic_engine;
using namespace nimbic_test;
namespace fs = std::filesystem;

const wchar_t kFn[] = L"test";

std::string contents(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}


class ExportFaults : public testing::Test {
  protected:
    void SetUp() override {
        magnificationList();
        store.setExportItemSetting(L"color_setting", L"blackandwhite");
        for (const auto &item : kDialogJob)
            store.setExportItemSetting(item.first, item.second);
        // A run writes its first error record only: known values everywhere
        // keep that one for the failure under test.
        for (const auto &item : quietPsdItems())
            store.setExportItemSetting(item.first.c_str(), item.second.c_str());
        std::string pattern = (fs::temp_directory_path() / "nimbic-faults-XXXXXX").string();
        ASSERT_NE(::mkdtemp(&pattern[0]), nullptr);
        dir = pattern;
        path = fs::path(dir) / "ticket.jdf";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        hostMode = kRealHost;
    }

    bool run(Job &job, bool fixedHost = true) {
        const std::string narrow = path.string();
        return job.generateJobTicket(&store, std::wstring(narrow.begin(), narrow.end()), L"",
                                     L"drv", L"1.0", L"", L"", fixedHost);
    }

    std::string documentName() {
        sheaf_int_object_s *ticket = nullptr;
        if (newJobTicketInfoFromString(&ticket, contents(path).c_str()).code != SHEAF_OK)
            return "?";
        const auto name = textOf(getDocuments(getJob(ticket))[0], "document-file-name");
        destroy(ticket);
        return name ? *name : "(none)";
    }

    JobTicketImportSetting store;
    std::string dir;
    fs::path path;
};

TEST_F(ExportFaults, EveryFailingAllocationFailsTheExportCleanly) {
    // What a process sets up once (the parser, the first exception's
    // unwinding, the captured stream) is in place before anything is counted.
    std::string complete;
    {
        Job warmUp;
        ASSERT_TRUE(run(warmUp));
        complete = contents(path);
        records([&] {
            const FailAllocation fail(1);
            try {
                run(warmUp);
            } catch (const std::bad_alloc &) {
            }
        });
    }
    fs::remove(path);
    int failedRuns = 0;
    for (long n = 1;; ++n) {
        // Each failure twice: what the first one sets up for good (the
        // unwinding through a new frame) is no leak; the second must give
        // back all it takes.
        struct Outcome {
            bool ok = false, threw = false, failed = false;
            int sheafRecords = 0;
            long before = 0, after = 0;
        } outcome[2];
        for (Outcome &o : outcome) {
            o.before = liveBlocks;
            {
                Job job;
                const std::string log = records([&] {
                    const FailAllocation fail(n);
                    try {
                        o.ok = run(job);
                    } catch (const std::bad_alloc &) {
                        o.threw = true;
                    }
                });
                o.failed = FailAllocation::happened();
                o.sheafRecords = countOf(log, "[2003]");
            }
            o.after = liveBlocks;
        }
        const Outcome &o = outcome[1];
        if (!o.failed) {
            // Past the export's last allocation: the run succeeds.
            EXPECT_TRUE(o.ok);
            EXPECT_TRUE(fs::exists(path));
            break;
        }
        SCOPED_TRACE(testing::Message() << "allocation " << n);
        if (o.ok) {
            // An allocation the ticket does without (a trace line's name):
            // nothing of the ticket is lost.
            EXPECT_EQ(o.sheafRecords, 0);
            EXPECT_EQ(timeless(contents(path)), timeless(complete));
            fs::remove(path);
        } else {
            ++failedRuns;
            if (!o.threw) {
                EXPECT_EQ(o.sheafRecords, 1);
            }
            EXPECT_FALSE(fs::exists(path));
        }
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 0);
        // The libsheaf tree and everything else of the failed run are gone.
        EXPECT_EQ(o.after, o.before);
        if (HasFailure()) break;
    }
    EXPECT_GT(failedRuns, 10);
}

TEST_F(ExportFaults, AFailedRunKeepsTheFileAndTheNextRunIsFresh) {
    {
        std::ofstream old(path);
        old << "old";
    }
    Job job;
    failRendering = true;
    bool ok = true;
    records([&] { ok = run(job); });
    failRendering = false;
    ASSERT_FALSE(ok);
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "old");
    EXPECT_TRUE(run(job));
}

TEST_F(ExportFaults, RenderingThatFailsFailsTheExport) {
    Job job;
    bool ok = true;
    failRendering = true;
    const std::string log = records([&] { ok = run(job); });
    failRendering = false;
    EXPECT_FALSE(ok);
    EXPECT_EQ(countOf(log, "[2003]"), 1);
    EXPECT_FALSE(fs::exists(path));
}

TEST(SheafFailure, OneRecordAndStatus501ThenNothingMore) {
    Frame frame;
    char *text = nullptr;
    int first = -1, second = -1;
    failRendering = true;
    const std::string log = records([&] {
        first = frame.jobIF->_SHEAF_writeJobTicketString(nullptr, &text, __FILE__, kFn, __LINE__);
        second = frame.jobIF->_SHEAF_writeJobTicketString(nullptr, &text, __FILE__, kFn, __LINE__);
    });
    failRendering = false;
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 501);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(frame.status->getNimbicStatus(), 501);
    EXPECT_EQ(countOf(log, "[2003] SHEAF internal error occured"), 1) << log;
}

TEST_F(ExportFaults, HostNameThatCannotBeHadOrDoesNotFit) {
    const struct {
        HostMode mode;
        const char *name;
    } cases[] = {{kRealHost, "cid:DATA1@real"}, {kNoHost, "cid:DATA1@"}, {kLongHost, "cid:DATA1@"}};
    for (const auto &c : cases) {
        hostMode = c.mode;
        Job job;
        ASSERT_TRUE(run(job, false));
        EXPECT_EQ(documentName(), c.name);
    }
}

} // namespace
