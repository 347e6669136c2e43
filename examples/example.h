/* What every example shares, so that each one shows only its subject: the command line, starting the
 * engine, the frame loop and the closing screenshot.
 *
 *   --frames N        draw N frames, then stop (without it: until Escape)
 *   --screenshot FILE write the last frame to FILE (PNG) before stopping
 *
 * Run an example in a folder that holds plugins.cfg, ogre.cfg and resources.cfg (build/bin, where the
 * build puts them). With QUILLON_NO_CONFIG_DIALOG=1 the engine starts on ogre.cfg without asking. */
#ifndef QUILLON_EXAMPLE_H
#define QUILLON_EXAMPLE_H

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <quillon/quillon.h>

/* Examples move things by a fixed step each frame, not by the clock, so that every run draws the same
 * pictures whatever the machine's speed. */
#define EXAMPLE_STEP (1.0f / 60.0f)

/* The key code of Escape for KeyDown. */
#define EXAMPLE_ESCAPE 1

typedef struct ExampleRun {
    int frames;             /* frames to draw; 0: until Escape */
    const char* screenshot; /* where the last frame goes; NULL for nowhere */
    int drawn;              /* frames drawn so far */
} ExampleRun;

/* Reads the command line; a mistake in it ends the program with a word on how to call it. */
static inline ExampleRun ExampleArguments(int argc, char** argv) {
    ExampleRun run = {0, NULL, 0};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--frames") == 0 && i + 1 < argc && atoi(argv[i + 1]) > 0) {
            run.frames = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            run.screenshot = argv[++i];
        } else {
            fprintf(stderr, "usage: %s [--frames N (at least 1)] [--screenshot FILE]\n", argv[0]);
            exit(2);
        }
    }
    return run;
}

/* Takes an example's own option, "NAME N", out of the command line, before ExampleStart reads the rest:
 * N, a whole number from lowest to highest; lowest when the option is not given. Any other N ends the
 * program with a word on how to call it. */
static inline int ExampleChoice(int* argc, char** argv, const char* name, int lowest, int highest) {
    for (int i = 1; i < *argc; ++i) {
        if (strcmp(argv[i], name) != 0) continue;
        char* end = NULL;
        const long value = i + 1 < *argc ? strtol(argv[i + 1], &end, 10) : 0;
        if (end == NULL || end == argv[i + 1] || *end != '\0' || value < lowest || value > highest) {
            fprintf(stderr, "%s: %s takes a whole number from %d to %d\n", argv[0], name, lowest, highest);
            exit(2);
        }
        for (int j = i; j + 2 <= *argc; ++j) argv[j] = argv[j + 2];
        *argc -= 2;
        return (int)value;
    }
    return lowest;
}

/* Reads the command line, opens the engine's window and makes the scene that the example fills. */
static inline ExampleRun ExampleStart(int argc, char** argv) {
    ExampleRun run = ExampleArguments(argc, argv);
    if (InitOgre() == -1) {
        fprintf(stderr, "the engine did not start: cancelled, or see Ogre.log\n");
        exit(1);
    }
    CreateSceneMan();
    return run;
}

/* Draws a frame of the scene as it stands and reads the keyboard and mouse for the next one (read
 * them after this call: nothing else reads them). 1 while more frames are wanted, 0 once the last one
 * is drawn, Escape is down or the engine asks to stop. */
static inline int ExampleNextFrame(ExampleRun* run) {
    if (Render3D() == -1) return 0;
    ++run->drawn;
    CaptureInput();
    if (KeyDown(EXAMPLE_ESCAPE)) return 0;
    return run->frames == 0 || run->drawn < run->frames;
}

/* Writes the screenshot when one was asked for; the program's exit status. */
static inline int ExampleFinish(const ExampleRun* run) {
    if (run->screenshot != NULL && SaveScreenshot(run->screenshot) != 1) {
        fprintf(stderr, "could not write %s: %s\n", run->screenshot, LastError());
        return 1;
    }
    return 0;
}

#endif
