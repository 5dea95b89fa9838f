/*
 * Keeps the live requests as a stack linked through m_pOuter, so they must be destroyed in reverse
 * order of construction.
 */
#include "platform/qt/print/PrintRequest.h"

#include <utility>

namespace orlix::qt {

namespace {
PrintRequest* g_pCurrent = nullptr;
}  // namespace

PrintRequest::PrintRequest(QString directPrinter)
    : m_directPrinter(std::move(directPrinter)), m_pOuter(std::exchange(g_pCurrent, this)) {}

PrintRequest::~PrintRequest() { g_pCurrent = m_pOuter; }

PrintRequest* PrintRequest::Current() { return g_pCurrent; }

}  // namespace orlix::qt
