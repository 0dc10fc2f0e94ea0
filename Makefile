# The two commands a new user needs: `make run` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# CI fails on any compiler warning.
WERROR := $(if $(CI),ON,OFF)
CMAKE_FLAGS := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARBFUCHS_WERROR=$(WERROR)

.PHONY: all deps build run test test-sanitize bench assets package reproducible clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-game $(BUILD)/farbfuchs

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFARBFUCHS_SANITIZE=ON -DFARBFUCHS_WERROR=$(WERROR) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --output-on-failure -j $(JOBS)

bench: build
	@cmake --build $(BUILD) --target bench -j $(JOBS)

assets: 
	@scripts/install-deps --assets
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) --target assets -j $(JOBS)

package: build
	@cmake --build $(BUILD) --target package

# The package built twice in different folders must come out the same, byte for byte.
reproducible: deps
	@JOBS=$(JOBS) scripts/check-reproducible

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
