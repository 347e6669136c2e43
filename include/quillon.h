/* Quillon: a real-time 3D toolkit behind one flat C interface.
 *
 * Every engine object crosses this interface as an EngineHandle, text as NUL-terminated 8-bit
 * strings (copied before the call returns), numbers as 32-bit integers and floats. Angles are in
 * degrees, colours run from 0 to 1. Each function is also published under its decorated name
 * "_Name@Bytes" (4 bytes per argument), which is how hosts bind it at run time.
 *
 * Hosts call, in this order: InitOgre (stop on -1), CreateSceneMan, InitCamera, scene building,
 * then once per frame the input and event queries, their own moves and Render3D, until Render3D
 * answers -1. Errors inside the engine never cross this interface: they go to "Ogre.log" and to
 * standard error, and the function returns its neutral result (0, or nothing).
 *
 * This file is also the one list of the library's exports: it is read again with QUILLON_EXPORT
 * defined to build the table of decorated names. */

#ifndef QUILLON_TYPES_H
#define QUILLON_TYPES_H

#include <stdint.h>

/* The address of an engine object; 0 stands for no object where a function says so. */
typedef uintptr_t EngineHandle;

/* Orientation record made by the library for the host: w, x, y, z. */
typedef struct QuaternionRecord {
    float w, x, y, z;
} QuaternionRecord;

#ifdef __cplusplus
#define QUILLON_API extern "C" __attribute__((visibility("default")))
#else
#define QUILLON_API __attribute__((visibility("default")))
#endif

#endif /* QUILLON_TYPES_H */

#ifndef QUILLON_EXPORT
#define QUILLON_EXPORT(Result, Name, Parameters) QUILLON_API Result Name Parameters;
#define QUILLON_EXPORT_DECLARES
#endif
/* The video functions are also built alone into the video-only library, whose table lists just them. */
#ifndef QUILLON_VIDEO_EXPORT
#define QUILLON_VIDEO_EXPORT QUILLON_EXPORT
#define QUILLON_VIDEO_EXPORT_DEFAULTED
#endif

/* ---- Engine start-up, window and frame rendering ------------------------------------------ */

/// Starts the engine from "plugins.cfg", "ogre.cfg" and "resources.cfg" after the configuration dialog; opens the render window. 1 running, -1 cancelled or the engine cannot start (the log says why).
QUILLON_EXPORT(int32_t, InitOgre, (void))
/// Creates the generic scene manager "GenericSMInstance" and makes it the current one.
QUILLON_EXPORT(void, CreateSceneMan, (void))
/// The current scene manager; 0 before one exists.
QUILLON_EXPORT(EngineHandle, GetManager, (void))
/// Makes the given scene manager the current one; the one it replaces lives on.
QUILLON_EXPORT(void, SetManager, (EngineHandle sceneManager))
/// Creates the camera "PlayerCam" at (0, 10, 50) looking at the origin, and the viewport that covers the window.
QUILLON_EXPORT(EngineHandle, InitCamera, (void))
/// Renders one frame and runs the frame listeners. 1 rendered, -1 a listener asked to stop.
QUILLON_EXPORT(int32_t, Render3D, (void))
/// The render window's current width in pixels.
QUILLON_EXPORT(int32_t, DisplayWidth, (void))
/// The render window's current height in pixels.
QUILLON_EXPORT(int32_t, DisplayHeight, (void))
/// Sets the current scene's ambient light (red, green, blue from 0 to 1; alpha 1).
QUILLON_EXPORT(void, AmbientLight, (float red, float green, float blue))
/// Selects the current scene's shadows: 1 texture modulative, 2 stencil modulative, 3 stencil additive, any other value the engine's own technique number (0 off).
QUILLON_EXPORT(void, SetShadowType, (int32_t shadowType))
/// Writes what the render window shows to an image file whose type follows its extension (".png"). 1 written, 0 failed (the log says why).
QUILLON_EXPORT(int32_t, SaveScreenshot, (const char* fileName))

#ifdef QUILLON_VIDEO_EXPORT_DEFAULTED
#undef QUILLON_VIDEO_EXPORT_DEFAULTED
#endif
#undef QUILLON_VIDEO_EXPORT
#ifdef QUILLON_EXPORT_DECLARES
#undef QUILLON_EXPORT_DECLARES
#endif
#undef QUILLON_EXPORT
