// A running main frame as the program makes it: the single-document template
// creates the document, the frame and the view and runs New; the frame is
// shown with the view's client area 640 x 480.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "app/MainFrm.h"
#include "app/MyOrlixView.h"
#include "platform/core/CMenu.h"
#include "platform/core/CSingleDocTemplate.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "res/resource.h"
#include "scene/MyOrlixDoc.h"

class FrameFixture : public ::testing::Test {
protected:
  void SetUp() override {
    CDocument* pDoc = Template().OpenDocumentFile(nullptr, TRUE);
    ASSERT_NE(pDoc, nullptr);
    m_pDoc = static_cast<CMyOrlixDoc*>(pDoc);
    ASSERT_FALSE(m_pDoc->GetViews().empty());
    m_pView = static_cast<CMyOrlixView*>(m_pDoc->GetViews().front());
    m_pFrame = m_pView->GetParentFrame();
    ASSERT_NE(m_pFrame, nullptr);
    SetClientSize(640, 480);
    orlix::qt::WidgetOf(*m_pView)->setFocus();
    Settle();
  }

  void TearDown() override {
    if (m_pFrame != nullptr) m_pFrame->DestroyWindow();
    QApplication::processEvents();
  }

  // The application's one template, as InitInstance registers it; its one
  // document lives for the whole run and gets a new frame in each test.
  static CSingleDocTemplate& Template() {
    static CSingleDocTemplate* pTemplate = [] {
      auto* p = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMyOrlixDoc), RUNTIME_CLASS(CMainFrame),
                                       RUNTIME_CLASS(CMyOrlixView));
      AfxGetApp()->AddDocTemplate(p);
      return p;
    }();
    return *pTemplate;
  }

  // Lets queued work (the idle update, paints) run.
  static void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  void SetClientSize(int cx, int cy) {
    QMainWindow* pWindow = orlix::qt::GetMainWindow(*m_pFrame);
    pWindow->show();
    for (int i = 0; i < 3; ++i) {
      CRect client;
      m_pView->GetClientRect(&client);
      pWindow->resize(pWindow->width() + cx - client.Width(), pWindow->height() + cy - client.Height());
      Settle();
    }
  }

  QWidget* ViewWidget() const { return orlix::qt::WidgetOf(*m_pView); }
  QMainWindow* Window() const { return orlix::qt::GetMainWindow(*m_pFrame); }

  CToolBar* MainToolBar() const { return static_cast<CToolBar*>(m_pFrame->GetControlBars().at(0)); }
  CToolBar* MoveBar() const { return static_cast<CToolBar*>(m_pFrame->GetControlBars().at(1)); }
  CStatusBar* StatusBar() const { return static_cast<CStatusBar*>(m_pFrame->GetControlBars().at(2)); }

  QMenu* Popup(int nPos) const {
    QList<QAction*> titles = Window()->menuBar()->actions();
    return nPos < titles.size() ? titles[nPos]->menu() : nullptr;
  }
  // Opens popup nPos of the menu bar as the user would and closes it again,
  // so that its items went through the update pass.
  QMenu* OpenPopup(int nPos) const {
    QMenu* pMenu = Popup(nPos);
    pMenu->popup(Window()->mapToGlobal(QPoint(0, 0)));
    Settle();
    pMenu->hide();
    Settle();
    return pMenu;
  }
  static QAction* Item(QMenu* pMenu, int nPos) { return pMenu->actions().at(nPos); }

  CString MessagePane() const { return StatusBar()->GetPaneDisplayText(0); }

  CMyOrlixDoc* m_pDoc = nullptr;
  CMyOrlixView* m_pView = nullptr;
  CFrameWnd* m_pFrame = nullptr;
};
