# `make run` builds and starts the program in a working folder of its own, RUN_DIR
# (made if missing), so that what it writes where it works stays out of the source
# tree; `make test` builds and runs every test on its own, then each test binary whole
# in one process (the window tests' under openbox, where each of them applies), then
# every test in the sanitizer build. The window tests need Xvfb and openbox and fail
# without them; VARLO_SKIP_WINDOW_TESTS=1 skips them. `make fuzz` runs each
# file-reader fuzz target for FUZZ_SECONDS under libFuzzer; what it finds lands in
# build-fuzz/findings.
BUILD     ?= build
SAN_BUILD ?= build-san
JOBS      ?= $(shell nproc)
RUN_DIR   ?= $(or $(XDG_DATA_HOME),$(HOME)/.local/share)/varlo/lavoro

.PHONY: run test deps build build-san clean fuzz

deps:
	@./scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

build-san: deps
	@cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVARLO_SANITIZE=ON >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)

run: build
	@mkdir -p "$(RUN_DIR)"
	cd "$(RUN_DIR)" && $(abspath $(BUILD))/varlo

test: build build-san
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	cd $(BUILD) && find . -maxdepth 1 -type f -perm -u+x -name 'test_*' | QT_QPA_PLATFORM=offscreen xargs -P $(JOBS) -I{} sh -c 'x=; f=; [ {} = ./test_window ] && x="env VARLO_TEST_WM=openbox $(CURDIR)/tests/window/run-in-x" && f="--gtest_filter=-LateWindowManager.*"; out=$$($$x {} --gtest_brief=1 $$f 2>&1) || { echo "$$out"; echo "{}: fails when run whole"; exit 1; }'
	cd $(SAN_BUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j $(JOBS)

FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= vrl image oldimage transfer ldm colours tab lawtable follower materials plotcolours \
                menupos settings diagram bmp
# The targets work in a folder of their own: every path they get is absolute.
FUZZ_DIR      = $(abspath $(FUZZ_BUILD))

fuzz:
	@./scripts/install-deps fuzz
	@cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVARLO_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) $(addprefix --target fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$t $(FUZZ_DIR)/findings/$$t; \
	  QT_QPA_PLATFORM=offscreen $(FUZZ_DIR)/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=30 \
	    -rss_limit_mb=1024 -malloc_limit_mb=64 -artifact_prefix=$(FUZZ_DIR)/findings/$$t/ \
	    $(FUZZ_DIR)/corpus/$$t $(CURDIR)/tests/fuzz/corpus/$$t || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
