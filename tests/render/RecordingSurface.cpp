/*
 * Prints a recorded call as text, such as MoveTo(3, 4) or GetClientRect().
 */
#include "tests/render/RecordingSurface.h"

std::ostream& operator<<(std::ostream& os, const SurfaceCall& call) {
  // Indexed by call.kind, so the names must keep the order of SurfaceCall::Kind.
  static const char* const kNames[] = {"SetMapMode",   "GetClientRect", "SetWindowExt",
                                       "SetWindowOrg", "MoveTo",        "LineTo"};
  os << kNames[call.kind];
  switch (call.kind) {
    case SurfaceCall::SetMapMode: return os << "(" << call.a << ")";
    case SurfaceCall::GetClientRect: return os << "()";
    default: return os << "(" << call.a << ", " << call.b << ")";
  }
}
