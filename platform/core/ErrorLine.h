// Messages for the user on standard error, in the one form of a Unix tool:
// "orlix: what happened", a line each.
#pragma once

#include "platform/core/Types.h"

// The name the lines start with: the program file's name without its folder,
// as the program was started; "orlix" until it is set.
void AfxSetProgramName(LPCTSTR lpszPath);
LPCTSTR AfxGetProgramName();

// Writes "<program name>: " and the formatted text on standard error, then a
// line end. Line ends inside the text become spaces, so that a message box's
// text of several lines still makes one line.
void AfxErrorLine(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
