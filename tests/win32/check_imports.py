"""Fails unless tovrel.exe loads on Windows 7 SP1: every function it imports
is in the table of what Windows 7 SP1 has, and its header asks for no newer
Windows than 6.1.

    check_imports.py OBJDUMP TOVREL.EXE TABLE
"""

import re
import subprocess
import sys

FLOOR = "6.1"
HEADER_VERSIONS = ("OSystemVersion", "SubsystemVersion")


def imports(headers):
    found, dll = set(), None
    for line in headers.splitlines():
        named = re.match(r"\s*DLL Name: (\S+)", line)
        if named:
            dll = named.group(1).lower()
        elif dll and re.match(r"\t[0-9a-f]+\t +\d+ +\w", line):
            found.add(dll + "!" + line.split()[2])
    return found


def table(path):
    entries = set()
    for line in open(path):
        line = line.strip()
        if line and not line.startswith("#"):
            dll, _, function = line.partition("!")
            entries.add(dll.lower() + "!" + function)
    return entries


def header_version(headers, name):
    major = re.search(r"^Major%s\s+(\d+)" % name, headers, re.M).group(1)
    minor = re.search(r"^Minor%s\s+(\d+)" % name, headers, re.M).group(1)
    return major + "." + minor


def main(objdump, exe, table_path):
    headers = subprocess.run([objdump, "-p", exe], check=True, capture_output=True, text=True).stdout
    problems = ["imports %s, which is not in %s" % (name, table_path)
                for name in sorted(imports(headers) - table(table_path))]
    problems += ["the header's %s is %s, not %s" % (name, header_version(headers, name), FLOOR)
                 for name in HEADER_VERSIONS if header_version(headers, name) != FLOOR]
    if not imports(headers):
        problems.append("no imports read from %s" % exe)
    for problem in problems:
        print("tovrel.exe " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
