// A jedata.dll whose SkinH_AttachEx is declared with a third argument: called with two, it
// removes twelve bytes from the caller's stack where eight were pushed.
extern "C" __declspec(dllexport) int __stdcall SkinH_AttachEx(const char* /*skinFile*/,
                                                              const char* /*second*/,
                                                              const char* /*extra*/) {
    return 0;
}
