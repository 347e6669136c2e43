"""Video frames: read an AVI's length and size, grab one of its frames and write it out as a picture.

The video library (libQuillon2.so) needs no engine: no window opens. A grabbed frame is always
256 x 256 pixels, 3 bytes a pixel in the order blue, green, red, its rows stored bottom-up; a PPM
picture wants red, green, blue from the top row down, so the bytes are turned round on the way out.

    --frames N         grab frame number N (counting from 1; else the middle one)
    --screenshot FILE  write it to FILE as a binary PPM (else frame.ppm)
"""
import ctypes
import sys

import example
from quillon import video

SIDE = 256  # a grabbed frame's width and height, whatever the video's own size

# No example.start(): that would open the engine's window, which a video does not need.
run = example.arguments()
VIDEO = "media/videos/sample.avi"
picture = run.screenshot if run.screenshot is not None else "frame.ppm"

# The reader starts before any video opens, and stops again with CloseAvi.
video.InitAvi()
if video.OpenAvi(VIDEO) != 1:
    sys.exit(f"cannot read {VIDEO}: {video.LastError()}")
length = video.AviLength()
print(f"{VIDEO}: {length} frames of {video.AviWidth()} x {video.AviHeight()} pixels")

# Positions count from 0. The buffer belongs to the library: it holds the last grab until CloseAvi.
position = run.frames - 1 if 0 < run.frames <= length else length // 2
frame = video.GrabFrame(position)
if frame is None:
    sys.exit(f"no frame at position {position}: {video.LastError()}")

# The package hands the buffer over as a ctypes pointer: copy its bytes out before CloseAvi.
pixels = ctypes.string_at(frame, SIDE * SIDE * 3)
try:
    with open(picture, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (SIDE, SIDE))
        for row in range(SIDE - 1, -1, -1):
            line = bytearray(pixels[row * SIDE * 3:(row + 1) * SIDE * 3])
            line[0::3], line[2::3] = line[2::3], line[0::3]
            out.write(line)
    written = True
except OSError as error:
    print(error, file=sys.stderr)
    written = False
video.CloseAvi()
if not written:
    sys.exit(1)
print(f"frame {position + 1} written to {picture}")
