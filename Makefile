# make run: build the programs, then start tv_sums in profiles/ (where the
# students' files are kept); it needs only what the programs need.
# make test: install what the tests need (tools/setup-tests), build everything
# with the tests and run them.
# make install: build the programs and the manual page, then cmake --install
# (PREFIX, and DESTDIR as usual).
# make package: the Debian package tv_sums_<version>_<arch>.deb, built with
# CPack in its own build folder (prefix /usr, the program in /usr/games).
BUILD ?= build
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# More options for CMake's first configuration, e.g. CMAKE_ARGS=-DTV_SANITIZE=ON.
CMAKE_ARGS ?=
PROGRAMS := tv_sums elm_q17 upr_q17 hlp_q17
# What an install holds besides the programs.
INSTALLED := $(PROGRAMS) manual changelog
PREFIX ?= /usr/local
PACKAGE_BUILD ?= build-package

.PHONY: all programs run test install package clean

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

install: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target $(INSTALLED)
	cmake --install $(BUILD) --prefix $(PREFIX)

package:
	cmake -S . -B $(PACKAGE_BUILD) $(if $(wildcard $(PACKAGE_BUILD)/CMakeCache.txt),,$(GENERATOR)) \
	      -DTV_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
	      -DCMAKE_INSTALL_DOCDIR=share/doc/tv-sums $(CMAKE_ARGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target $(INSTALLED)
	cd $(PACKAGE_BUILD) && cpack -G DEB
	@ls $(PACKAGE_BUILD)/tv_sums_*.deb

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
