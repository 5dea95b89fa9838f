// The frame's help commands on the program's help book: the contents, help
// on the current context (the main window or its print preview) and
// context-help mode, whose click finds the topic of the button, menu item,
// bar or window under the pointer.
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
// else the frame's print preview, or else the frame itself (its topic is
// nFrameTopic, the number it was loaded from).
void ShowFrameHelp(const CFrameWnd& frame, UINT nFrameTopic);
// Shift+F1: turns on the frame's context-help mode; the status bar shows the
// help-mode prompt until a click or Esc ends it.
void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic);
// Ends the frame's context-help mode if it waits, as a command key does
// before its command runs.
void EndContextHelp(CFrameWnd& frame);
// The frame's context-help mode, made on first use; null without a window.
ContextHelpMode* FrameContextHelpMode(CFrameWnd& frame, UINT nFrameTopic);

// The topic of a click at globalPos on pWidget in the frame; nothing when
// the click should do its usual work (menu bar titles, submenus).
std::optional<UINT> FrameHelpTopicAt(const CFrameWnd& frame, UINT nFrameTopic, QWidget* pWidget,
                                     const QPoint& globalPos);

}  // namespace orlix::qt
