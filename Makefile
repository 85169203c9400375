# make run: build the programs, then start tv_sums in profiles/ (where the
# students' files are kept); it needs only what the programs need.
# make test: install what the tests need (tools/setup-tests), build everything
# with the tests and run them.
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# More options for CMake's first configuration, e.g. CMAKE_ARGS=-DTV_SANITIZE=ON.
CMAKE_ARGS ?=
PROGRAMS := tv_sums elm_q17 upr_q17 hlp_q17

.PHONY: all programs run test clean

all: programs

# A new build folder leaves the tests out; make test turns them on.
$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GENERATOR) -DTV_TESTS=OFF $(CMAKE_ARGS)

programs: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

run: programs
	mkdir -p profiles
	cd profiles && ../$(BUILD)/bin/tv_sums $(ARGS)

# (The generator is chosen once, when the build folder is made.)
test:
	tools/setup-tests
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,$(GENERATOR)) \
	      -DTV_TESTS=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
