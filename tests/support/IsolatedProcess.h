// Gives a test process a machine of its own before anything else runs: a
// fresh home, settings, cache, data, state and runtime folder, no print
// service (CUPS_SERVER names a socket nobody serves), no session bus and no
// display. Children it starts inherit all of it; the folder goes at exit.
#pragma once

#include <string>

// Sets the environment up; the folder holding the process's home, or an
// empty string (with a message on standard error) when it could not be made.
std::string IsolateTestProcess();
