/*
 * Keeps the current print and help handlers in two process-wide pointers, both null until set, so
 * callers must allow for null.
 */
#include "platform/core/WindowCommandHandlers.h"

#include <utility>

namespace {

CViewPrintHandler* g_pPrintHandler = nullptr;
CFrameHelpHandler* g_pHelpHandler = nullptr;

}  // namespace

CViewPrintHandler* AfxSetViewPrintHandler(CViewPrintHandler* pHandler) {
  // Nothing is deleted on replacement; the caller can reinstall the returned handler later.
  return std::exchange(g_pPrintHandler, pHandler);
}

CViewPrintHandler* AfxGetViewPrintHandler() { return g_pPrintHandler; }

CFrameHelpHandler* AfxSetFrameHelpHandler(CFrameHelpHandler* pHandler) {
  return std::exchange(g_pHelpHandler, pHandler);
}

CFrameHelpHandler* AfxGetFrameHelpHandler() { return g_pHelpHandler; }
