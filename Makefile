# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

PACKAGE_DIR ?= build-package

.PHONY: deps configure build run test bench fuzz screenshots package clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/saldiro

test: build
	cd $(BUILD_DIR) && LANG=ru_RU.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --timeout 600

bench: build
	@bash bench/run.sh $(BUILD_DIR)

fuzz:
	@bash scripts/fuzz.sh $(or $(FUZZ_SECONDS),60)

screenshots: build
	@bash scripts/screenshots.sh $(BUILD_DIR)

# A Debian package in this folder (saldiro_<version>_<arch>.deb): its own build, no tests or
# benchmarks, Debian's hardening flags. Optimised as RelWithDebInfo but without its -g: CPack
# strips the programs, and the debug information took a third of the build's time.
package:
	@bash scripts/install-deps.sh --package
	@cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
	  -DBUILD_TESTING=OFF -DSALDIRO_BENCH=OFF -DSALDIRO_HARDEN=ON -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build $(PACKAGE_DIR) -j $(JOBS)
	@cd $(PACKAGE_DIR) && cpack -G DEB >/dev/null
	@cp $(PACKAGE_DIR)/saldiro_*.deb .
	@ls saldiro_*.deb

clean:
	rm -rf $(BUILD_DIR) build-asan build-fuzz $(PACKAGE_DIR)
