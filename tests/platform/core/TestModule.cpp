// The module the module loader's test loads.
extern "C" int OrlixTestModuleAnswer() { return 42; }
