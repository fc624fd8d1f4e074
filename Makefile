# Set-up, build, run and test in one step each. WERROR=ON makes warnings errors.
BUILD_DIR ?= build
WERROR ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLITRA_WERROR=$(WERROR)

# Everything: the program, the tests and the benchmarks.
build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

# Only the program and what it needs.
run: configure
	cmake --build $(BUILD_DIR) --target zemlitra -j $(JOBS)
	$(BUILD_DIR)/desktop/zemlitra

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
