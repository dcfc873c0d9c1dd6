# The front doors: `make run` plays the game; `make check` runs the quick
# tests (the rules, the layout, the window off screen, the shell, the data
# files and the game on Xvfb with openbox and on weston); `make test` runs
# every test, as CI does. Each installs what it needs first.
# `make windows` cross-builds tovrel.exe, its zip and its installer
# (build-windows/tovrel-*.zip and tovrel-*.msi).

BUILD := build
PLAY_BUILD := build-play
SANITIZE_BUILD := build-sanitize
WINDOWS_BUILD := build-windows
# What this process may use: its CPU affinity and any cgroup quota.
JOBS := $(shell scripts/jobs)
QUICK_LABELS := rules|layout|narration|window|shell|data|desktop
NOT_QUICK_LABELS := compositor|reader
# Where ctest reports each test, inside BUILD, for the skipped tests' reasons.
REPORT := test-report.xml

.PHONY: run check test windows

# A folder of its own, and warnings never errors in it: a player's build must
# not stop on a new compiler's warning, whatever configured the folder before.
run:
	scripts/install-deps play
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DTOVREL_WERROR=OFF
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target tovrel
	$(PLAY_BUILD)/app/tovrel

# Both test doors build every test; they differ in the packages and the labels.
define build_tests
cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DTOVREL_TOOL_TESTS=ON \
	-DTOVREL_WERROR=ON -DTOVREL_TEST_JOBS=$(JOBS)
cmake --build $(BUILD) -j $(JOBS)
endef

# The skipped groups' reasons come last, after ctest's own summary, pass or fail.
check:
	scripts/install-deps check
	$(build_tests)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-junit $(REPORT) \
		-L '$(QUICK_LABELS)' -LE '$(NOT_QUICK_LABELS)'; status=$$?; scripts/skipped-reasons $(BUILD)/$(REPORT); exit $$status

test:
	scripts/install-deps test
	$(build_tests)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-junit $(REPORT); \
		status=$$?; scripts/skipped-reasons $(BUILD)/$(REPORT); exit $$status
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
