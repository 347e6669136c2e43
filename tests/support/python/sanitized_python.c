// Python for the Python tests of a sanitized tree. The sanitizers' runtime has to be the first library of a
// process; linked into the interpreter itself it is, so the sanitized libraries that ctypes opens run
// under it, and so do the Python processes that a test starts with sys.executable.
#include <Python.h>

int main(int argc, char** argv) { return Py_BytesMain(argc, argv); }
