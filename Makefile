# Set-up, build, run and test in one step each. WERROR=ON makes warnings errors.
BUILD_DIR ?= build
WERROR ?= OFF
JOBS ?= $(shell nproc)

.PHONY: deps build run test clean

deps:
	scripts/install-deps

build: deps
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEMLITRA_WERROR=$(WERROR)
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@if [ -x $(BUILD_DIR)/desktop/zemlitra ]; then $(BUILD_DIR)/desktop/zemlitra; \
	else echo "The engine is built; the application window does not exist yet."; fi

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
