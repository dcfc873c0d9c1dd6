"""Prints the accessibility tree of the running game, one node a line:
depth, role, name and description, separated by tabs. Runs under Debian's
own python3, which has pyatspi."""

import sys

import pyatspi


def walk(node, depth):
    print("%d\t%s\t%s\t%s" % (depth, node.getRoleName(), node.name, node.description))
    for index in range(node.childCount):
        walk(node.getChildAtIndex(index), depth + 1)


for application in pyatspi.Registry.getDesktop(0):
    if application is not None and application.name == sys.argv[1]:
        walk(application, 0)
