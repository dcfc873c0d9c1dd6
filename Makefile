# The two front doors: `make run` plays the game, `make test` runs every test.
# Each installs what it needs first; playing needs far less than testing.
# `make windows` cross-builds tovrel.exe and its zip (build-windows/tovrel-*.zip).

BUILD := build
PLAY_BUILD := build-play
SANITIZE_BUILD := build-sanitize
WINDOWS_BUILD := build-windows
JOBS := $(shell nproc)

.PHONY: run test windows

# A folder of its own, and warnings never errors in it: a player's build must
# not stop on a new compiler's warning, whatever configured the folder before.
run:
	scripts/install-deps play
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTOVREL_WERROR=OFF
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target tovrel
	$(PLAY_BUILD)/app/tovrel

test:
	scripts/install-deps test
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTOVREL_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DTOVREL_WERROR=ON \
		-DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS) --target game_tests
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L rules

windows:
	scripts/install-deps windows
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DCMAKE_BUILD_TYPE=Release \
		-DBUILD_TESTING=OFF
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cd $(WINDOWS_BUILD) && cpack
