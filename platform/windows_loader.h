/* Run-time loading of libraries by Windows file name and of their functions by decorated name.
 * Usable from C and C++. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

typedef void* HMODULE;
typedef void (*FARPROC)(void);

/* Loads "X.dll" (or a bare "X") as "libX.so" (the toolkit's own libraries first by their SONAME,
 * "libQuillon.so.1"), looked for first beside the running program, then where the system's loader
 * looks. Null when no such library can be loaded; prints nothing. */
HMODULE LoadLibraryA(const char* fileName);

/* The function that `module` publishes under the exact decorated name ("_PositionNode@16"); null
 * when the module is null or publishes no such name. */
FARPROC GetProcAddress(HMODULE module, const char* decoratedName);

#ifdef __cplusplus
}

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/* The folder of the running program, where LoadLibraryA looks first; empty when it cannot be told. */
std::filesystem::path ProgramDirectory();

/* The Linux file name that a Windows library name stands for: "Quillon.dll" -> "libQuillon.so". */
std::string LinuxLibraryName(const std::string& windowsName);

/* The file names LoadLibraryA tries, in order: for the toolkit's own libraries the SONAME and then the
 * development link ("libQuillon.so.1", "libQuillon.so"), for any other name (a Linux file name
 * included) its one name. */
std::vector<std::string> LinuxLibraryNames(const std::string& windowsName);

}  // namespace platform
#endif
