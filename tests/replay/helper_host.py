"""A Python host recorded through QUILLON_RECORD that starts a helper Python halfway through its run, the way
a game hands work to a helper: with its own environment and one more variable.

    python3 helper_host.py           makes a world, runs its helper, sets the world's gravity to (1, 2, 3)
    python3 helper_host.py --helper  makes a world and sets its gravity to (7, 7, 7), three times

The host prints what os.environ says of QUILLON_RECORD once the library is loaded.
"""
import os
import subprocess
import sys

import quillon

ode = quillon.ode
world = ode.odeWorldCreate()
if sys.argv[1:] == ["--helper"]:
    for _ in range(3):
        ode.odeWorldSetGravity(world, 7, 7, 7)
    sys.exit(0)
print(f"QUILLON_RECORD after loading: {os.environ.get('QUILLON_RECORD')}")
subprocess.run([sys.executable, __file__, "--helper"], env=dict(os.environ, HELPER="1"), check=True)
ode.odeWorldSetGravity(world, 1, 2, 3)
