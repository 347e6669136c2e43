"""A recording belongs to the Python process that started it: a helper it starts with a copy of os.environ
neither records over it nor beside it."""
import pathlib
import struct
import subprocess
import sys

import recording_file
from test_replay import environment


def test_a_helper_started_with_os_environ_leaves_the_hosts_recording_whole(tmp_path):
    host = [sys.executable, str(pathlib.Path(__file__).with_name("helper_host.py"))]
    ran = subprocess.run(host, cwd=tmp_path, env=environment(QUILLON_RECORD="host.rec"), capture_output=True,
                         text=True, timeout=120)
    assert ran.returncode == 0, ran.stdout + ran.stderr
    assert "QUILLON_RECORD after loading: None\n" in ran.stdout
    calls = [call for call, _ in recording_file.calls((tmp_path / "host.rec").read_bytes())]
    # The package checks the library's version as it loads it.
    assert [call.function for call in calls] == ["odeWrapVersion", "odeWorldCreate", "odeWorldSetGravity"]
    assert calls[2].arguments == calls[1].result + struct.pack("<fff", 1, 2, 3)
    # The helper recorded nothing at all, not even into a file of its own.
    assert sorted(path.name for path in tmp_path.iterdir()) == ["host.rec"]
