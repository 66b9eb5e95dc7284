# Entry points: `make run` builds and runs the examples (a job ticket; a
# device's capabilities written back as a DevCaps document; the set-up tool
# against a private scheduler), `make test` runs every test.
# Both install what is missing first (as root, with apt-get).
JOBS      ?= $(shell nproc)
BUILD     ?= build
ASAN_DIR  ?= build-asan
TSAN_DIR  ?= build-tsan
FUZZ_DIR  ?= build-fuzz
FUZZ_SECS ?= 60
# make install: PREFIX (default /usr/local) and DESTDIR.
PREFIX    ?= /usr/local
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
LAUNCHER  := $(shell command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache")

.PHONY: all deps build run test asan tsan fuzz bench install clean

all: build

deps:
	sh scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_GEN) $(LAUNCHER)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@mkdir -p $(BUILD)/run
	@echo "== road 1: libsheaf job ticket"
	@$(BUILD)/examples/ticket_example $(BUILD)/run/example-ticket.jdf
	@echo "== road 2: export and import through libnimbic"
	@$(BUILD)/examples/settings_example --summary $(BUILD)/run/example-settings.jdf
	@$(BUILD)/examples/import_example --summary $(BUILD)/run/example-settings.jdf
	@echo "== road 3: JMF capability query"
	@$(BUILD)/examples/jmf_example
	@$(BUILD)/examples/capability_query_example
	@echo "== road 4: DevCaps read and written"
	@$(BUILD)/examples/devcaps_example $(BUILD)/run/devcaps-written.xml
	@echo "== road 5: printer set-up tool"
	@$(BUILD)/projects/Onboarder/onboarder_road
	@echo "== road 6: print dialog"
	@$(BUILD)/dialogext/dialogext_dialog_host

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --timeout 300 --output-on-failure --no-tests=error

# The whole suite again with address and undefined-behaviour sanitizers.
asan: deps
	cmake -S . -B $(ASAN_DIR) $(CMAKE_GEN) $(LAUNCHER) -DVC_SANITIZE=ON -DVC_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:check_initialization_order=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp \
	  ctest --test-dir $(ASAN_DIR) -j $(JOBS) --timeout 600 --output-on-failure --no-tests=error

# The set-up tool, the one program with a thread of its own, and its tests
# under the thread sanitizer. Every process writes its reports to a file of
# its own: any report fails the run, also one of a child whose exit status
# a test does not look at.
TSAN_REPORTS = $(abspath $(TSAN_DIR))/tsan-report
tsan: deps
	cmake -S . -B $(TSAN_DIR) $(CMAKE_GEN) $(LAUNCHER) -DVC_TSAN=ON -DVC_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(TSAN_DIR) -j $(JOBS) --target onboarder_tests
	rm -f $(TSAN_REPORTS).*
	TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:log_path=$(TSAN_REPORTS) \
	  ctest --test-dir $(TSAN_DIR) -L '^onboarder$$' -j $(JOBS) --timeout 600 --output-on-failure --no-tests=error; \
	  status=$$?; for report in $(TSAN_REPORTS).*; do \
	    if [ -e "$$report" ]; then cat "$$report"; status=1; fi; done; exit $$status

# Every libFuzzer target for FUZZ_SECS seconds each (clang).
fuzz: deps
	cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) $(LAUNCHER) -DVC_FUZZ=ON -DBUILD_TESTING=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	sh scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECS)

bench: build
	sh scripts/run-benchmarks $(BUILD)

# The build is configured for PREFIX, so that GNUInstallDirs gives the
# library folder of that prefix (lib/<multiarch> for /usr), and a later
# install into another prefix gets that one's again.
install: deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build $(BUILD) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_DIR) $(TSAN_DIR) $(FUZZ_DIR)
