// Gives a test process a machine of its own before anything else runs: a
// fresh home, settings, cache, data, state and runtime folder, no print
// service (CUPS_SERVER names a socket nobody serves), no session bus and no
// display. Children it starts inherit all of it; the folder goes at exit.
#pragma once

#include <optional>
#include <string>
#include <vector>

// One variable of an isolated process: its value, or none where it must be
// unset.
struct IsolatedVariable {
  const char* name;
  std::optional<std::string> value;
};

// Makes the home, settings, cache, data, state and runtime folders under
// root and gives the variables that point a process at them and away from
// the machine's print service, session bus and display.
std::vector<IsolatedVariable> MakeIsolatedFolders(const std::string& root);

// Sets the environment up; the folder holding the process's home, or an
// empty string (with a message on standard error) when it could not be made.
std::string IsolateTestProcess();
