// The base of every class that receives commands and messages through a
// message map.
#pragma once

#include "platform/core/CObject.h"
#include "platform/core/MessageMap.h"

// Filled in instead of calling the handler when a caller only asks whether
// some target handles a command.
struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  const AFX_MSGMAP_ENTRY* pEntry = nullptr;
  const AFX_MSGMAP* pMap = nullptr;
};

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

public:
  CCmdTarget() = default;

  // Offers a command (nCode CN_COMMAND) or its update (CN_UPDATE_COMMAND_UI,
  // with the CCmdUI as pExtra) to this object's map. Routing classes override
  // it to offer the command to further targets. With pHandlerInfo the handler
  // is found but not called.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

  // The command whose handler is running (the innermost one), 0 outside any:
  // lets one handler serve several commands, as Print does for Print Direct.
  static UINT GetCurrentCommandID();

protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;

  // Calls the entry's handler on this object with the arguments of its
  // signature. Returns FALSE only for an ON_COMMAND_EX handler that declined.
  BOOL CallCommandEntry(const AFX_MSGMAP_ENTRY* pEntry, UINT nID, int nCode, void* pExtra);

public:
  // The map of the object's most derived class, for lookups from outside.
  const AFX_MSGMAP* GetMessageMapForLookup() const { return GetMessageMap(); }
};
