"""A skip fails the run when CI=true and stays a skip elsewhere: in a GoogleTest program of ours (its main)
and in pytest (the plugin that tests/conftest.py loads)."""
import os
import pathlib
import subprocess
import sys

import pytest

PROBE = os.environ["QUILLON_SKIPPING_PROBE"]
PLUGINS = pathlib.Path(__file__).resolve().parents[1] / "python"
# What GoogleTest prints of a skipped test, which ctest takes for a skip (gtest_discover_tests).
SKIPPED = "[  SKIPPED ] SkippingProbe.Skips"
CI_FAILURE = "with CI=true a skip fails: a CI run must run every test"

# How a test module skips, and pytest's status and summary of the run when a skip is a skip (5: no test
# was collected, pytest's own status for a module that skips as it is imported).
MODULES = {
    "one case": ("import pytest\ndef test_runs(): pass\n"
                 "def test_skips(): pytest.skip('needs what this machine lacks')\n", 0, "1 passed, 1 skipped"),
    "marked module": ("import pytest\npytestmark = pytest.mark.skipif(True, reason='needs what this machine lacks')\n"
                      "def test_runs(): pass\n", 0, "1 skipped"),
    "module at import": ("import pytest\npytest.skip('needs what this machine lacks', allow_module_level=True)\n"
                         "def test_runs(): pass\n", 5, "1 skipped"),
}
# (CI, whether a skip fails)
SETTINGS = [("true", True), (None, False), ("false", False), ("", False)]


def _environment(ci):
    env = {name: value for name, value in os.environ.items() if name != "CI"}
    return env if ci is None else {**env, "CI": ci}


@pytest.mark.parametrize("ci, fails", SETTINGS)
def test_a_googletest_skip_fails_only_when_ci_is_true(ci, fails):
    ran = subprocess.run([PROBE], env=_environment(ci), capture_output=True, text=True, timeout=60)
    assert "needs what this machine lacks" in ran.stdout
    if fails:
        assert ran.returncode == 1 and CI_FAILURE in ran.stdout and "[  SKIPPED ]" not in ran.stdout, ran.stdout
        assert "[  FAILED  ] SkippingProbe.Skips" in ran.stdout and "[       OK ] SkippingProbe.Passes" in ran.stdout
    else:
        assert ran.returncode == 0 and SKIPPED in ran.stdout and CI_FAILURE not in ran.stdout, ran.stdout


@pytest.mark.parametrize("module", MODULES)
@pytest.mark.parametrize("ci, fails", SETTINGS)
def test_a_pytest_skip_fails_only_when_ci_is_true(tmp_path, module, ci, fails):
    text, status, summary = MODULES[module]
    (tmp_path / "test_probe.py").write_text(text)
    env = {**_environment(ci), "PYTHONPATH": str(PLUGINS)}
    ran = subprocess.run([sys.executable, "-m", "pytest", "-q", "-p", "no:cacheprovider", "-p", "skips_fail_in_ci",
                          "test_probe.py"], cwd=tmp_path, env=env, capture_output=True, text=True, timeout=60)
    if fails:
        assert ran.returncode != 0 and CI_FAILURE in ran.stdout, ran.stdout
        assert "needs what this machine lacks" in ran.stdout
    else:
        assert ran.returncode == status and f"\n{summary} in " in ran.stdout, ran.stdout
