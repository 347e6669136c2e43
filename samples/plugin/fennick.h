/* Fennick: a sample plug-in that starts the rendering engine by itself.
 *
 * This file is also the plug-in's one list of exports: it is read again with FENNICK_EXPORT
 * defined to build the table of decorated names ("_Test2@4"). */

#ifndef FENNICK_TYPES_H
#define FENNICK_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
#define FENNICK_API extern "C" __attribute__((visibility("default")))
#else
#define FENNICK_API __attribute__((visibility("default")))
#endif

#endif /* FENNICK_TYPES_H */

#ifndef FENNICK_EXPORT
#define FENNICK_EXPORT(Result, Name, Parameters) FENNICK_API Result Name Parameters;
#endif

/// Starts the engine from "plugins.cfg", "ogre.cfg" and "resources.cfg" after the configuration dialog: opens "OGRE Render Window", makes the scene manager "GenericSMInstance" and an input reader, and initialises every resource group. -1 when the dialog is cancelled; otherwise 1, which means nothing more. Call it once per process.
FENNICK_EXPORT(int32_t, Test2, (int32_t unused))

#undef FENNICK_EXPORT
