/* A host written in plain C: binds the engine library at run time by decorated names, as hosts in
 * other languages do, and checks what the binding promises. Needs no display: it calls only
 * functions that run no engine code. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "platform/windows_loader.h"

typedef uintptr_t EngineHandle;
typedef EngineHandle (*GetManagerFn)(void);
typedef void (*SetManagerFn)(EngineHandle);
typedef const char* (*LastErrorFn)(void);

static int passed = 0, failed = 0;

static void check(int condition, const char* what) {
    if (condition) {
        ++passed;
    } else {
        ++failed;
        printf("FAILED: %s\n", what);
    }
}

/* Runs LoadLibraryA and GetProcAddress on a missing library with standard output and error
 * redirected into a file, and answers how many bytes they wrote there. */
static long output_of_binding_a_missing_library(int* every_slot_unbound) {
    static const char* names[] = {"_InitOgre@0", "_GetManager@0", "_SetManager@4", "_Render3D@0"};
    char path[] = "/tmp/quillon-c-host-XXXXXX";
    int capture = mkstemp(path);
    int saved_out = dup(1), saved_err = dup(2);
    fflush(stdout);
    dup2(capture, 1);
    dup2(capture, 2);
    HMODULE missing = LoadLibraryA("NoSuchQuillonLibrary.dll");
    *every_slot_unbound = missing == NULL;
    for (size_t i = 0; i < sizeof names / sizeof names[0]; ++i) {
        *every_slot_unbound = *every_slot_unbound && GetProcAddress(missing, names[i]) == NULL;
    }
    fflush(stdout);
    fflush(stderr);
    dup2(saved_out, 1);
    dup2(saved_err, 2);
    long written = lseek(capture, 0, SEEK_END);
    close(capture);
    unlink(path);
    return written;
}

int main(void) {
    HMODULE quillon = LoadLibraryA("Quillon.dll");
    check(quillon != NULL, "Quillon.dll loads as libQuillon.so beside the program");

    GetManagerFn get_manager = (GetManagerFn)GetProcAddress(quillon, "_GetManager@0");
    SetManagerFn set_manager = (SetManagerFn)GetProcAddress(quillon, "_SetManager@4");
    LastErrorFn last_error = (LastErrorFn)GetProcAddress(quillon, "_LastError@0");
    check(get_manager != NULL && set_manager != NULL && last_error != NULL, "exports bind by their decorated names");
    if (get_manager != NULL && set_manager != NULL && last_error != NULL) {
        check(get_manager() == 0, "no scene manager before one is made");
        check(strcmp(last_error(), "") == 0, "no failure before any call failed");
        set_manager((EngineHandle)0x5eed1234u);
        check(get_manager() == 0, "a made-up scene manager is refused and the current one stays none");
        check(strstr(last_error(), "SetManager: handle 0x5eed1234 is not a handle this library gave out") != NULL,
              "the host reads why the call failed");
    }

    check(GetProcAddress(quillon, "_SetManager@8") == NULL, "a name with another byte count is not found");
    check(GetProcAddress(quillon, "_SetManager") == NULL, "a name without its byte count is not found");
    check(GetProcAddress(quillon, "SetManager") == NULL, "the plain symbol is not a decorated name");
    check(GetProcAddress(quillon, "_setmanager@4") == NULL, "decorated names are matched exactly");

    int every_slot_unbound = 0;
    long written = output_of_binding_a_missing_library(&every_slot_unbound);
    check(every_slot_unbound, "a missing library leaves every slot unbound");
    check(written == 0, "a missing library is reported by nothing but null results");

    printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
