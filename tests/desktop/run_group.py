"""Runs one group of desktop tests, as CTest counts it: status 0 when every test passed, 1 when any
failed, and 77, which CTest counts as skipped, when none failed but some could not run on this machine
(each says exactly why in the verbose output)."""

import sys
import unittest

result = unittest.main(module=sys.argv[1], argv=[sys.argv[0], "-v"], exit=False).result
if not result.wasSuccessful():
    sys.exit(1)
sys.exit(77 if result.skipped else 0)
