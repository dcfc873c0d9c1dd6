#!/usr/bin/env python3
"""Runs one linter over the game's own sources as the build compiles them.

    run_lint.py clang-tidy|clazy SOURCE_DIR BUILD_DIR

The sources are those in BUILD_DIR/compile_commands.json that lie in the
source tree, less the tests, the benchmarks and what the build generates, so
the list follows the tree whatever its folders are called. clang-tidy takes
its checks from the tree's .clang-tidy; clazy runs its level 1. Prints every
finding and fails when there is one."""

import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys

NOT_THE_GAME = ("tests", "bench")
FINDING = re.compile(r": (warning|error): ")


def program_sources(source_dir, build_dir):
    with open(os.path.join(build_dir, "compile_commands.json")) as database:
        entries = json.load(database)
    sources = []
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, source_dir)
        inside = not relative.startswith("..") and not path.startswith(build_dir + os.sep)
        if inside and relative.split(os.sep)[0] not in NOT_THE_GAME:
            sources.append(path)
    return sorted(set(sources))


def linter_command(tool, source_dir, build_dir):
    # Findings in the tree's own headers count too, wherever they are included,
    # and whether reached by their own path or by their room's in the build.
    headers = "^(%s|%s)/" % (re.escape(source_dir), re.escape(os.path.join(build_dir, "rooms")))
    if tool == "clang-tidy":
        names, package = ["clang-tidy-14", "clang-tidy"], "clang-tidy"
        options = ["--quiet", "--header-filter=" + headers]
    elif tool == "clazy":
        names, package = ["clazy-standalone"], "clazy"
        options = ["--checks=level1", "--header-filter=" + headers]
    else:
        sys.exit("no such linter: " + tool)
    found = next((shutil.which(name) for name in names if shutil.which(name)), None)
    if found is None:
        sys.exit("missing: %s (Debian package %s; scripts/install-deps test installs it)" % (names[0], package))
    return [found, "-p", build_dir] + options


def main():
    tool, source_dir, build_dir = sys.argv[1], os.path.realpath(sys.argv[2]), os.path.realpath(sys.argv[3])
    command = linter_command(tool, source_dir, build_dir)
    sources = program_sources(source_dir, build_dir)
    if not sources:
        sys.exit("no sources of the game in %s/compile_commands.json" % build_dir)

    def lint(source):
        return subprocess.run(command + [source], capture_output=True, text=True)

    failed = []
    with concurrent.futures.ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for source, run in zip(sources, pool.map(lint, sources)):
            findings = [line for line in run.stdout.splitlines() + run.stderr.splitlines() if FINDING.search(line)]
            if run.returncode != 0 or findings:
                failed.append(source)
                print(run.stdout + run.stderr)
    print("%s: %d sources, %d with findings" % (tool, len(sources), len(failed)))
    for source in failed:
        print("  " + os.path.relpath(source, source_dir))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
