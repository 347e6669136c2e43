"""A pytest plugin for every Python test: when CI=true, a skipped test fails, since a CI run that skips a
test has not shown that it passes (the Debian package test, for one, skips itself when not run as root).
Elsewhere a skip stays a skip. GoogleTest programs keep the same rule in tests/support/skips/test_main.cpp."""
from __future__ import annotations

import os
from collections.abc import Generator
from typing import Any

import pytest


def skips_fail() -> bool:
    return os.environ.get("CI") == "true"


def _fail_instead(report: pytest.CollectReport | pytest.TestReport) -> None:
    reason = report.longrepr[2] if isinstance(report.longrepr, tuple) else str(report.longrepr)
    report.outcome = "failed"
    report.longrepr = (f"{report.nodeid} was skipped ({reason}), and with CI=true a skip fails: a CI run must run "
                       "every test, so give it what the skip asks for")


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item: pytest.Item, call: pytest.CallInfo[None]) -> Generator[None, Any, None]:
    outcome = yield
    report = outcome.get_result()
    # An expected failure is reported as skipped too, but it ran.
    if skips_fail() and report.skipped and not hasattr(report, "wasxfail"):
        _fail_instead(report)


@pytest.hookimpl(hookwrapper=True)
def pytest_make_collect_report(collector: pytest.Collector) -> Generator[None, Any, None]:
    outcome = yield
    report = outcome.get_result()
    if skips_fail() and report.skipped:
        _fail_instead(report)
