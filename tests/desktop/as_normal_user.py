"""Runs a command as a normal user where this one is root: sway refuses to run as root. The user is
tovrel-tests (made with `useradd --create-home tovrel-tests`); as any other user the command runs as it is.

    as_normal_user.py COMMAND...
"""

import os
import pwd
import sys

USER = "tovrel-tests"

if os.geteuid() != 0:
    os.execvp(sys.argv[1], sys.argv[1:])
try:
    user = pwd.getpwnam(USER)
except KeyError:
    sys.exit("as_normal_user.py: no user %s to run as, and sway refuses root: make one with "
             "`useradd --create-home %s`" % (USER, USER))
os.environ.update(HOME=user.pw_dir, USER=USER, LOGNAME=USER)
os.environ.pop("XDG_RUNTIME_DIR", None)
os.execvp("setpriv", ["setpriv", "--reuid=%d" % user.pw_uid, "--regid=%d" % user.pw_gid, "--init-groups"]
          + sys.argv[1:])
