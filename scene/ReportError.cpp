#include "scene/ReportError.h"

#include <cstdarg>

#include "platform/core/CString.h"
#include "platform/core/MessageBox.h"

int ReportError(std::FILE* pStream, const char* pszFormat, ...) {
  CString strMessage("Error occurred: ");

  // Bounded: a longer text is cut at the end of the buffer.
  char szBuffer[1024];
  va_list args;
  va_start(args, pszFormat);
  const int nWritten = std::vsnprintf(szBuffer, sizeof szBuffer, pszFormat, args);
  va_end(args);
  if (nWritten < 0) szBuffer[0] = '\0';

  strMessage += szBuffer;
  AfxMessageBox(strMessage, MB_OK, 0);
  if (pStream != nullptr) std::fclose(pStream);
  return 0;
}
