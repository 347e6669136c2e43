"""What every Python test shares: the package from the source tree, the built libraries, and the test support."""
import os
import pathlib
import sys

SOURCE = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(SOURCE / "tests" / "support" / "python"))
sys.path.insert(0, str(SOURCE / "bindings" / "python"))
os.environ.setdefault("QUILLON_OUTPUT_DIR", str(SOURCE / "build" / "bin"))
os.environ.setdefault("QUILLON_LIBRARY_PATH", os.environ["QUILLON_OUTPUT_DIR"])

# With CI=true a skipped test fails (support/python/skips_fail_in_ci.py).
pytest_plugins = ["skips_fail_in_ci"]
