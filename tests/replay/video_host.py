"""A host of the video library alone: grabs three frames of a video file given by path and prints their
first bytes.

    python3 video_host.py VIDEO
"""
import ctypes
import sys

import quillon

v = quillon.video

v.InitAvi()
if v.OpenAvi(sys.argv[1]) != 1:
    sys.exit(f"cannot open {sys.argv[1]}")
for position in range(3):
    frame = v.GrabFrame(position)
    print(position, bytes(ctypes.cast(frame, ctypes.POINTER(ctypes.c_uint8 * 6)).contents).hex())
v.CloseAvi()
