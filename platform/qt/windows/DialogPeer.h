// The Qt dialog behind a CDialog while it runs, as its peer. Internal to
// platform/qt, apart from DialogItem, which tests use.
#pragma once

#include <memory>

#include "platform/core/WindowPeer.h"

class CDialog;
class CWnd;
class QWidget;
struct CDialogTemplate;

namespace orlix::qt {

std::unique_ptr<CDialogPeer> CreateDialogPeer(CDialog& dialog, const CDialogTemplate& dialogTemplate, CWnd* pOwner);

// The control with that id of a running dialog, or null.
QWidget* DialogItem(const CDialog& dialog, int nID);

}  // namespace orlix::qt
