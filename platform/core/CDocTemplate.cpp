/*
 * Builds the document and frame objects of one document type from runtime-class records.
 * CreateNewDocument makes a document and ties it to this template; CreateNewFrame passes a
 * document and the view class to LoadFrame in a context. LoadTemplate must run before
 * GetDocString, which otherwise finds an empty string.
 */
#include "platform/core/CDocTemplate.h"

#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/resources/Resources.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT nIDResource, CRuntimeClass* pDocClass, CRuntimeClass* pFrameClass,
                           CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource), m_pDocClass(pDocClass), m_pFrameClass(pFrameClass), m_pViewClass(pViewClass) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  if (m_bDocStringsLoaded) return;
  // Set before loading, so a missing string is not looked up again and stays empty.
  m_bDocStringsLoaded = TRUE;
  if (!AfxLoadString(m_nIDResource, m_strDocStrings)) m_strDocStrings.Empty();
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const {
  // The enum value is the field number, so filterExt picks field 4 counting from 0, and the enum
  // must keep the string's order.
  return AfxExtractSubString(rString, m_strDocStrings, static_cast<int>(index), '\n');
}

CDocument* CDocTemplate::CreateNewDocument() {
  // This check is what makes the static_cast below valid.
  if (m_pDocClass == nullptr || !m_pDocClass->IsDerivedFrom(RUNTIME_CLASS(CDocument))) return nullptr;
  auto* pDocument = static_cast<CDocument*>(m_pDocClass->CreateObject());
  if (pDocument != nullptr) pDocument->SetDocTemplate(this);
  return pDocument;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther) {
  if (m_pFrameClass == nullptr || !m_pFrameClass->IsDerivedFrom(RUNTIME_CLASS(CFrameWnd))) return nullptr;
  CCreateContext context;
  context.m_pCurrentFrame = pOther;
  context.m_pCurrentDoc = pDoc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;

  auto* pFrame = static_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
  if (pFrame == nullptr) return nullptr;
  // A frame that fails to load has destroyed its window and itself.
  if (!pFrame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return pFrame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) {
  pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}
