// The frame's help commands on the program's help book: the contents, help
// on the current context (the main window or the mode it is in) and
// context-help mode, whose click finds the topic of the button, menu item,
// bar or window under the pointer. They are the frame's help handler, which
// installs itself as the program starts (the build keeps this object in
// every program of the half).
#pragma once

#include <optional>

#include <QPoint>

#include "platform/core/Types.h"

class CFrameWnd;
class QWidget;

namespace orlix::qt {

class ContextHelpMode;

// Help Topics and the fall-back help command.
void ShowHelpContents();
// F1: the item highlighted in an open menu of the frame (the menus close),
// else the topic of the mode the frame is in, or else the frame itself (its
// topic is nFrameTopic, the number it was loaded from).
void ShowFrameHelp(const CFrameWnd& frame, UINT nFrameTopic);
// Shift+F1: turns on the frame's context-help mode; the status bar shows the
// help-mode prompt until a click, Esc or a command key ends it.
void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic);
// The frame's context-help mode while it waits for its click, else null.
ContextHelpMode* FrameContextHelpMode(const CFrameWnd& frame);

// The topic of a click at globalPos on pWidget in a frame whose own topic
// is nFrameTopic; nothing when the click should do its usual work (menu bar
// titles, submenus).
std::optional<UINT> FrameHelpTopicAt(UINT nFrameTopic, QWidget* pWidget, const QPoint& globalPos);

}  // namespace orlix::qt
