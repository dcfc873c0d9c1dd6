# The two front doors: `make run` plays the game, `make test` runs every test.
# Both install what they need first.

BUILD := build
SANITIZE_BUILD := build-sanitize
JOBS := $(shell nproc)

.PHONY: run test deps configure

deps:
	@scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOVREL_WERROR=ON

run: configure
	cmake --build $(BUILD) -j $(JOBS) --target tovrel
	$(BUILD)/app/tovrel

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTOVREL_WERROR=ON \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target game_tests
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L rules
