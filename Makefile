# Two entry points: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install the missing Debian packages first: `make
# run` only those that building and playing need, `make test` the rest too.
SHELL := bash
JOBS ?= $(shell nproc)
BUILD ?= build/release
TEST_BUILD ?= build/test
ARGS ?=
# Every target: the default ones and those built on demand.
ALL_TARGETS := all benchmarks template_maker tracing_sheet

.PHONY: deps test-deps run game package test release-check bench format-check tidy clean

deps:
	@bash scripts/install-deps.sh

test-deps:
	@bash scripts/install-deps.sh --test

game: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLETTERTRAIN_GAME_ONLY=ON
	cmake --build $(BUILD) -j $(JOBS) --target lettertrain

run: game
	$(BUILD)/lettertrain $(ARGS)

# The Debian packages of the Release build: the game's, $(BUILD)/lettertrain_VERSION_amd64.deb,
# and the leaderboard service's, $(BUILD)/lettertrain-leaderboard_VERSION_amd64.deb.
# The service's package needs its libraries, so packaging needs what `make
# test` installs.
package: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLETTERTRAIN_GAME_ONLY=OFF
	cmake --build $(BUILD) -j $(JOBS) --target lettertrain desktop_files
	cd $(BUILD) && cpack
	cmake --build $(BUILD) -j $(JOBS) --target leaderboard_package

test: test-deps format-check
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLETTERTRAIN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS) --target $(ALL_TARGETS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory release-check
	$(MAKE) --no-print-directory tidy

# Every target builds in Release too, where the optimiser warns of things a
# Debug build never sees; the package is checked from this build.
release-check:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLETTERTRAIN_GAME_ONLY=OFF
	cmake --build $(BUILD) -j $(JOBS) --target $(ALL_TARGETS)
	cd $(BUILD) && ctest --output-on-failure -R '^Install\.'

# The checks of .clang-tidy over the sources, with the test build's compile
# commands. Only findings are printed, not clang's count of the warnings it
# generated (and hid) in each file.
tidy:
	set -o pipefail; git ls-files 'src/*.cpp' 'service/src/*.cpp' 'tools/*.cpp' | \
	  xargs -P $(JOBS) -n 4 clang-tidy -p $(TEST_BUILD) --quiet --extra-arg=-w 2>&1 | \
	  { grep -Ev '^[0-9]+ warnings? generated\.$$' || true; }

bench: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DLETTERTRAIN_GAME_ONLY=OFF
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks lettertrain
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	tools/perf/window-bench.sh $(BUILD)/lettertrain

# Fails when a source file drifts from .clang-format.
format-check: test-deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
