// The view's drawing on a context with separate output and attribute handles
// (as print preview has): the mapping mode goes to the output handle alone,
// the window extent through the context's own overridable operation, and the
// extents come from the view's client area.
#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/qt/dc/PainterDC.h"
#include "tests/app/FrameFixture.h"

namespace {

class PreviewLikeDC : public orlix::qt::PainterDC {
public:
  PreviewLikeDC(QPainter* pPainter, const QRectF& rect) {
    m_hDC = CreateOwnedHandle(pPainter, rect, QSizeF(96.0, 96.0), Qt::black);
    m_hAttribDC = CreateOwnedHandle(nullptr, rect, QSizeF(96.0, 96.0), Qt::black);
  }
  CSize SetWindowExt(int cx, int cy) override {
    m_extents.push_back(CSize(cx, cy));
    return CDC::SetWindowExt(cx, cy);
  }
  int SetMapMode(int nMapMode) override {
    ++m_nWrapperMapModeCalls;
    return CDC::SetMapMode(nMapMode);
  }
  std::vector<CSize> m_extents;
  int m_nWrapperMapModeCalls = 0;
};

}  // namespace

TEST_F(FrameFixture, DrawingSetsTheMappingOnTheOutputHandleAndExtentsThroughTheContext) {
  QImage page(800, 600, QImage::Format_ARGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  PreviewLikeDC dc(&painter, QRectF(0, 0, 800, 600));
  m_pView->OnDraw(&dc);
  painter.end();

  EXPECT_EQ(::GetMapMode(dc.m_hDC), MM_ISOTROPIC);
  EXPECT_EQ(::GetMapMode(dc.m_hAttribDC), MM_TEXT) << "the attribute handle keeps its own mode";
  EXPECT_EQ(dc.m_nWrapperMapModeCalls, 0);
  ASSERT_EQ(dc.m_extents.size(), 1u);
  EXPECT_EQ(dc.m_extents[0], CSize(640, 480)) << "the view's client area, not the page";
  EXPECT_EQ(dc.m_hDC->GetWindowOrg(), CPoint(-160, 240));
}
