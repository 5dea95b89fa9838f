// A mode a frame is in for a while (print preview, context help). While it
// is registered with its frame it changes what the frame does with messages,
// prompts, bars and keys; the frame asks its modes, the latest first, and
// knows none of them by name. A mode registers itself as it begins and takes
// itself out as it ends, while the frame is still there.
#pragma once

#include "platform/core/Types.h"

class CString;

class CFrameMode {
public:
  virtual ~CFrameMode() = default;

  // The frame's message line shows this text; a mode that hides the status
  // bar shows it in a line of its own.
  virtual void OnMessageText(const CString& /*text*/) {}
  // The string shown in place of the frame's idle text, or 0 for none.
  virtual UINT GetIdleMessageID() const { return 0; }
  // The frame's idle text is back: a line of the mode's own shows its own.
  virtual void OnIdleMessage() {}
  // Whether the message stays while menu items are highlighted.
  virtual bool KeepsMessage() const { return false; }
  // Whether the frame's control bars may be shown or hidden by the user.
  virtual bool AllowsBars() const { return true; }
  // A key pressed in the frame, before its accelerators: true when the mode
  // took it (Esc leaves preview).
  virtual bool OnKeyDown(UINT /*nVirtKey*/, BOOL /*bShift*/, BOOL /*bCtrl*/, BOOL /*bAlt*/) { return false; }
  // A key is about to run a command of the frame.
  virtual void OnCommandKey() {}
  // What F1 shows while the mode is on, or 0 for the frame's own topic.
  virtual UINT GetHelpTopic() const { return 0; }
};
