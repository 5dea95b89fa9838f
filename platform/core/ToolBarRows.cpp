/*
 * Reduces an alignment mask to one edge; the loop's order settles masks holding several.
 */
#include "platform/core/ToolBarRows.h"

#include "platform/core/StandardIds.h"

DWORD AfxDockEdgeFromAlign(DWORD dwAlign) {
  for (DWORD dwEdge : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
    if (dwAlign & dwEdge) return dwEdge;
  }
  return 0;
}
