// Tells the user that an operation failed, in a modal message box.
#pragma once

#include <cstdio>

// Shows "Error occurred: " followed by the formatted text (at most 1023
// characters of it), closes pStream unless it is null, and returns 0 so that
// the caller can return it as its own failure result.
int ReportError(std::FILE* pStream, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
