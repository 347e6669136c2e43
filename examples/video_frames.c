/* Video frames: read an AVI's length and size, grab one of its frames and write it out as a picture.
 *
 * The video library (libQuillon2.so) needs no engine: no window opens. A grabbed frame is always
 * 256 x 256 pixels, 3 bytes a pixel in the order blue, green, red, its rows stored bottom-up; a PPM
 * picture wants red, green, blue from the top row down, so the bytes are turned round on the way out.
 *
 *   --frames N         grab frame number N (counting from 1; else the middle one)
 *   --screenshot FILE  write it to FILE as a binary PPM (else frame.ppm) */
#include "example.h"

#define SIDE 256 /* a grabbed frame's width and height, whatever the video's own size */

int main(int argc, char** argv) {
    /* No ExampleStart: that would open the engine's window, which a video does not need. */
    ExampleRun run = ExampleArguments(argc, argv);
    const char* video = "media/videos/sample.avi";
    const char* picture = run.screenshot != NULL ? run.screenshot : "frame.ppm";

    /* The reader starts before any video opens, and stops again with CloseAvi. */
    InitAvi();
    if (OpenAvi(video) != 1) {
        fprintf(stderr, "cannot read %s: %s\n", video, LastError());
        return 1;
    }
    int length = AviLength();
    printf("%s: %d frames of %d x %d pixels\n", video, length, AviWidth(), AviHeight());

    /* Positions count from 0. The buffer belongs to the library: it holds the last grab until CloseAvi. */
    int position = run.frames > 0 && run.frames <= length ? run.frames - 1 : length / 2;
    const uint8_t* frame = GrabFrame(position);
    if (frame == NULL) {
        fprintf(stderr, "no frame at position %d: %s\n", position, LastError());
        return 1;
    }

    FILE* out = fopen(picture, "wb");
    if (out == NULL) {
        perror(picture);
        return 1;
    }
    fprintf(out, "P6\n%d %d\n255\n", SIDE, SIDE);
    for (int row = SIDE - 1; row >= 0; --row) {
        for (int column = 0; column < SIDE; ++column) {
            const uint8_t* pixel = frame + (row * SIDE + column) * 3;
            fputc(pixel[2], out);
            fputc(pixel[1], out);
            fputc(pixel[0], out);
        }
    }
    int written = fclose(out) == 0;
    CloseAvi();
    if (!written) {
        perror(picture);
        return 1;
    }
    printf("frame %d written to %s\n", position + 1, picture);
    return 0;
}
