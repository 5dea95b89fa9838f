/*
 * Answers class membership by following the records from an object's own class up to the root,
 * whose null base getter ends the walk.
 */
#include "platform/core/CObject.h"

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  // Records are compared by address, so a class must have just one.
  for (const CRuntimeClass* p = this; p != nullptr; p = p->GetBaseClass())
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* CObject::GetThisClass() {
  static CRuntimeClass record{"CObject", static_cast<int>(sizeof(CObject)), nullptr, nullptr};
  return &record;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
