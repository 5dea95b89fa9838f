// The root class and its runtime-class records. A record names a class, links
// to its base class's record and, for dynamically creatable classes, creates an
// object of the class, so that a document template can make its document,
// frame and view from their records alone.
#pragma once

#include "platform/core/Types.h"

class CObject;

struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  CObject* (*m_pfnCreateObject)();        // null for classes without dynamic creation
  CRuntimeClass* (*m_pfnGetBaseClass)();  // null for the root

  CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }
  // A new object of the class, or null when the class has no dynamic creation.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
  virtual ~CObject() = default;
  static CRuntimeClass* GetThisClass();
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
  CObject() = default;

public:
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)     \
public:                                 \
  static CRuntimeClass* GetThisClass(); \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define ORLIX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, pfnNew)                  \
  CRuntimeClass* class_name::GetThisClass() {                                              \
    static CRuntimeClass record{#class_name, static_cast<int>(sizeof(class_name)), pfnNew, \
                                &base_class_name::GetThisClass};                           \
    return &record;                                                                        \
  }                                                                                        \
  CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  ORLIX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)         \
  CObject* class_name::CreateObject() { return new class_name; } \
  ORLIX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, &class_name::CreateObject)
