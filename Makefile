# Two entry points: `make run` builds and starts the game, `make test` builds
# and runs every test. Both install the missing Debian packages first.
JOBS ?= $(shell nproc)
BUILD ?= build/release
TEST_BUILD ?= build/test
ARGS ?=

.PHONY: deps run game package test bench format-check tidy clean

deps:
	@bash scripts/install-deps.sh

game: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target lettertrain

run: game
	$(BUILD)/lettertrain $(ARGS)

# The Debian packages of the Release build: the game's, $(BUILD)/lettertrain_VERSION_amd64.deb,
# and the leaderboard service's, $(BUILD)/lettertrain-leaderboard_VERSION_amd64.deb.
package: game
	cmake --build $(BUILD) -j $(JOBS) --target desktop_files
	cd $(BUILD) && cpack
	cmake --build $(BUILD) -j $(JOBS) --target leaderboard_package

test: deps format-check
	cmake -S . -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=Debug -DLETTERTRAIN_SANITIZE=ON
	cmake --build $(TEST_BUILD) -j $(JOBS)
	cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory tidy

# The checks of .clang-tidy over the sources, with the test build's compile commands.
tidy:
	git ls-files 'src/*.cpp' 'service/src/*.cpp' 'tools/*.cpp' | xargs -P $(JOBS) -n 4 clang-tidy -p $(TEST_BUILD) --quiet --extra-arg=-w

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks lettertrain
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done
	tools/perf/window-bench.sh $(BUILD)/lettertrain

# Fails when a source file drifts from .clang-format.
format-check: deps
	clang-format --dry-run --Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
