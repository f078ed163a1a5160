// A libcups.so.2 with none of the library's functions, for the test of a print
// library that is there but cannot be used.
extern "C" int quillorama_cups_stub() { return 0; }
