"""Runs a command as a normal user where this one is root: sway refuses to run as root. Root gets a user
namespace of its own in which it is user and group 1000, with every file of root's its own there as before;
as any other user the command runs as it is.

    as_normal_user.py COMMAND...
"""

import os
import subprocess
import sys

if os.geteuid() != 0:
    os.execvp(sys.argv[1], sys.argv[1:])
probe = subprocess.run(["unshare", "--user", "--map-user=1000", "--map-group=1000", "true"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
if probe.returncode != 0:
    sys.exit("as_normal_user.py: sway refuses root, and no user namespace can be made here to run it as a normal "
             "user: %s" % probe.stderr.strip())
os.execvp("unshare", ["unshare", "--user", "--map-user=1000", "--map-group=1000", "--"] + sys.argv[1:])
