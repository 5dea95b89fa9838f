// Message maps: static tables from message or command numbers to member
// handlers. Each class's table is chained to its base class's table; a lookup
// walks the chain from the most derived class and the first entry wins.
#pragma once

#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CCmdUI;

// The handler's signature, recorded with each entry so that it is called with
// the arguments it was declared with.
enum AfxSig : UINT {
  AfxSig_end = 0,
  AfxSig_vv,      // void (), a command handler
  AfxSig_vCmdUI,  // void (CCmdUI*), a command's update handler
  AfxSig_is,      // int (LPCREATESTRUCT), WM_CREATE
  AfxSig_vwww,    // void (UINT, UINT, UINT), key messages
  AfxSig_vwii,    // void (UINT, int, int), WM_SIZE
  AfxSig_bw,      // BOOL (UINT), ON_COMMAND_EX: takes the command number, may decline
};

union AFX_PMSG_ANY {
  void (CCmdTarget::*pfn_vv)();
  void (CCmdTarget::*pfn_vCmdUI)(CCmdUI*);
  int (CCmdTarget::*pfn_is)(LPCREATESTRUCT);
  void (CCmdTarget::*pfn_vwww)(UINT, UINT, UINT);
  void (CCmdTarget::*pfn_vwii)(UINT, int, int);
  BOOL (CCmdTarget::*pfn_bw)(UINT);
};

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // window message, or WM_COMMAND for commands
  UINT nCode;     // CN_COMMAND or CN_UPDATE_COMMAND_UI for commands, else 0
  UINT nID;       // first command number, 0 for window messages
  UINT nLastID;   // last command number of a range
  UINT nSig;      // AfxSig of the handler; AfxSig_end ends the table
  AFX_PMSG_ANY pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();  // null for the root map
  const AFX_MSGMAP_ENTRY* lpEntries;
  const char* lpszClassName;  // the class whose table this is
};

// The first entry for the message along the chain that starts at pMap, or
// null. *ppFoundIn, when given, receives the map that holds the entry.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                            const AFX_MSGMAP** ppFoundIn = nullptr);

#define DECLARE_MESSAGE_MAP()                   \
protected:                                      \
  static const AFX_MSGMAP* GetThisMessageMap(); \
  const AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass; /* unused by an empty map */       \
    using TheBaseClass = baseClass;                                                 \
    static constexpr const char* kThisClassName = #theClass;                        \
    static const AFX_MSGMAP_ENTRY messageEntries[] = {
#define END_MESSAGE_MAP()                                                                                      \
  {                                                                                                            \
    0, 0, 0, 0, AfxSig_end, { nullptr }                                                                        \
  }                                                                                                            \
  }                                                                                                            \
  ;                                                                                                            \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &messageEntries[0], kThisClassName}; \
  return &messageMap;                                                                                          \
  }

// Handlers are named as in the framework: ON_COMMAND(ID_MOVE_UP, OnMoveUp), or
// a base class's handler as ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew).
#define ON_COMMAND(id, memberFxn) ON_COMMAND_RANGE(id, id, memberFxn)

#define ON_COMMAND_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND,                                  \
   CN_COMMAND,                                  \
   static_cast<UINT>(id),                       \
   static_cast<UINT>(idLast),                   \
   AfxSig_vv,                                   \
   {.pfn_vv = static_cast<void (CCmdTarget::*)()>(static_cast<void (ThisClass::*)()>(&ThisClass::memberFxn))}},

#define ON_UPDATE_COMMAND_UI(id, memberFxn) ON_UPDATE_COMMAND_UI_RANGE(id, id, memberFxn)

#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)     \
  {WM_COMMAND,                                                \
   CN_UPDATE_COMMAND_UI,                                      \
   static_cast<UINT>(id),                                     \
   static_cast<UINT>(idLast),                                 \
   AfxSig_vCmdUI,                                             \
   {.pfn_vCmdUI = static_cast<void (CCmdTarget::*)(CCmdUI*)>( \
        static_cast<void (ThisClass::*)(CCmdUI*)>(&ThisClass::memberFxn))}},

// A command handler that is given the command number and returns FALSE to let
// the command go on along the route.
#define ON_COMMAND_EX(id, memberFxn) ON_COMMAND_EX_RANGE(id, id, memberFxn)

// The same for a range of commands: the handler learns which one was sent.
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn) \
  {WM_COMMAND,                                     \
   CN_COMMAND,                                     \
   static_cast<UINT>(id),                          \
   static_cast<UINT>(idLast),                      \
   AfxSig_bw,                                      \
   {.pfn_bw =                                      \
        static_cast<BOOL (CCmdTarget::*)(UINT)>(static_cast<BOOL (ThisClass::*)(UINT)>(&ThisClass::memberFxn))}},

#define ON_WM_CREATE()                                          \
  {WM_CREATE,                                                   \
   0,                                                           \
   0,                                                           \
   0,                                                           \
   AfxSig_is,                                                   \
   {.pfn_is = static_cast<int (CCmdTarget::*)(LPCREATESTRUCT)>( \
        static_cast<int (ThisClass::*)(LPCREATESTRUCT)>(&ThisClass::OnCreate))}},

#define ON_WM_KEYDOWN()                                              \
  {WM_KEYDOWN,                                                       \
   0,                                                                \
   0,                                                                \
   0,                                                                \
   AfxSig_vwww,                                                      \
   {.pfn_vwww = static_cast<void (CCmdTarget::*)(UINT, UINT, UINT)>( \
        static_cast<void (ThisClass::*)(UINT, UINT, UINT)>(&ThisClass::OnKeyDown))}},

#define ON_WM_KEYUP()                                                \
  {WM_KEYUP,                                                         \
   0,                                                                \
   0,                                                                \
   0,                                                                \
   AfxSig_vwww,                                                      \
   {.pfn_vwww = static_cast<void (CCmdTarget::*)(UINT, UINT, UINT)>( \
        static_cast<void (ThisClass::*)(UINT, UINT, UINT)>(&ThisClass::OnKeyUp))}},

#define ON_WM_SYSKEYDOWN()                                           \
  {WM_SYSKEYDOWN,                                                    \
   0,                                                                \
   0,                                                                \
   0,                                                                \
   AfxSig_vwww,                                                      \
   {.pfn_vwww = static_cast<void (CCmdTarget::*)(UINT, UINT, UINT)>( \
        static_cast<void (ThisClass::*)(UINT, UINT, UINT)>(&ThisClass::OnSysKeyDown))}},

#define ON_WM_SIZE()                                               \
  {WM_SIZE,                                                        \
   0,                                                              \
   0,                                                              \
   0,                                                              \
   AfxSig_vwii,                                                    \
   {.pfn_vwii = static_cast<void (CCmdTarget::*)(UINT, int, int)>( \
        static_cast<void (ThisClass::*)(UINT, int, int)>(&ThisClass::OnSize))}},
