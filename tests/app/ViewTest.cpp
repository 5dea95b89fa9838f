// The picture on the screen: the view erases its client area, draws the
// scene through the drawing routine on a context whose window origin is the
// client area's top-left, and redraws what a key's change touches, and all of
// it after resizes.
#include <QAccessible>
#include <QFocusEvent>
#include <QFrame>
#include <QImage>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>
#include <QScreen>
#include <functional>
#include <utility>

#include "render/Projection.h"
#include "tests/app/FrameFixture.h"

class ViewTest : public FrameFixture {
protected:
  QImage Picture() const {
    Settle();
    return ViewWidget()->grab().toImage();
  }
  // What the screen shows of the view: its pixels in the window's backing
  // store, as the paints left them (a grab paints the view afresh).
  QImage Shown() const {
    Settle();
    QWidget* pView = ViewWidget();
    const QPoint at = pView->mapTo(pView->window(), QPoint(0, 0));
    return pView->screen()
        ->grabWindow(pView->window()->winId(), at.x(), at.y(), pView->width(), pView->height())
        .toImage();
  }
  // Client-area pixel (x, y), dark when a line passes through it.
  bool IsDark(const QImage& image, int x, int y) const {
    QPoint origin = ViewWidget()->contentsRect().topLeft();
    return qGray(image.pixel(origin.x() + x, origin.y() + y)) < 96;
  }
  // Where point i of shape s lies in the client area for the document now.
  QPoint Projected(int s, int i, int cx, int cy) const {
    const CPoint3D p = m_pDoc->m_shapes[s].GetWorldPoint(i);
    const CPoint3D& eye = m_pDoc->m_eye;
    int x = ProjectCoordinate(p.x, eye.x, p.z, eye.z, m_pDoc->m_fScale);
    int y = ProjectCoordinate(p.y, eye.y, p.z, eye.z, m_pDoc->m_fScale);
    return QPoint(x + cx / 4, cy / 2 - y);
  }
  void ExpectEveryPointDrawn(const QImage& image, int cx, int cy) {
    for (int s = 0; s < CMyOrlixDoc::kShapeCount; ++s) {
      for (int i = 0; i < m_pDoc->m_shapes[s].m_nPoints; ++i) {
        QPoint pt = Projected(s, i, cx, cy);
        EXPECT_TRUE(IsDark(image, pt.x(), pt.y()))
            << "shape " << s << " point " << i << " at " << pt.x() << "," << pt.y();
      }
    }
  }
};

TEST_F(ViewTest, NewScenePictureOnTheWorkedExampleClientArea) {
  CRect client;
  m_pView->GetClientRect(&client);
  ASSERT_EQ(client.Width(), 640);
  ASSERT_EQ(client.Height(), 480);
  QImage image = Picture();
  EXPECT_TRUE(IsDark(image, 160, 240)) << "the houses' lower-left corner";
  EXPECT_TRUE(IsDark(image, 160, 190)) << "shape 0's top-left";
  EXPECT_TRUE(IsDark(image, 160, 215)) << "shape 0's left wall";
  ExpectEveryPointDrawn(image, 640, 480);
  // Away from the lines the client area has the window colour.
  QPoint origin = ViewWidget()->contentsRect().topLeft();
  EXPECT_EQ(QColor(image.pixel(origin.x() + 600, origin.y() + 40)), ViewWidget()->palette().color(QPalette::Base));
  EXPECT_EQ(static_cast<QFrame*>(ViewWidget())->frameShadow(), QFrame::Sunken);
  // Sunken: the edge is in shadow at the top and left, lit at the bottom and right.
  const int w = image.width() - 1, h = image.height() - 1;
  EXPECT_LT(qGray(image.pixel(0, h / 2)), qGray(image.pixel(w, h / 2)));
  EXPECT_LT(qGray(image.pixel(w / 2, 0)), qGray(image.pixel(w / 2, h)));
}

TEST_F(ViewTest, KeysRepaintTheMovedPicture) {
  QTest::keyClick(ViewWidget(), Qt::Key_R);
  ASSERT_EQ(m_pDoc->m_eye.z, 1.0f);
  QImage image = Picture();
  ExpectEveryPointDrawn(image, 640, 480);
  QPoint topLeft = Projected(0, 0, 640, 480);
  EXPECT_LT(topLeft.y(), 190) << "nearer eye, larger picture";

  for (int i = 0; i < 10; ++i) QTest::keyClick(ViewWidget(), Qt::Key_L);
  ASSERT_EQ(m_pDoc->m_fScale, 0.0f);
  image = Picture();
  EXPECT_TRUE(IsDark(image, 160, 240)) << "everything on the logical origin";
  EXPECT_FALSE(IsDark(image, 160, 190)) << "no trace of the old picture";
}

TEST_F(ViewTest, ResizeRedrawsForTheNewClientSize) {
  SetClientSize(401, 301);
  CRect client;
  m_pView->GetClientRect(&client);
  ASSERT_EQ(client.Width(), 401);
  ASSERT_EQ(client.Height(), 301);
  QImage image = Picture();
  ExpectEveryPointDrawn(image, 401, 301);
  EXPECT_TRUE(IsDark(image, 100, 150));
}

// What the view's paints covered since the last call.
class PaintRegions : public QObject {
public:
  explicit PaintRegions(QWidget* pWidget) { pWidget->installEventFilter(this); }
  QRegion Take() { return std::exchange(m_painted, QRegion()); }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) m_painted += static_cast<QPaintEvent*>(e)->region();
    return false;
  }

private:
  QRegion m_painted;
};

// Changes repaint inside the client area only, and leave on the screen
// exactly what a whole repaint draws; a resize repaints the edge too; the
// focus coming and going repaints nothing.
TEST_F(ViewTest, ChangesRepaintTheClientAreaAndLeaveTheWholePicture) {
  PaintRegions painted(ViewWidget());
  for (QEvent::Type type : {QEvent::FocusOut, QEvent::FocusIn}) {
    QFocusEvent focus(type, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(ViewWidget(), &focus);
  }
  Settle();
  EXPECT_TRUE(painted.Take().isEmpty());

  const auto keys = [this](Qt::Key key, int nTimes) {
    return [this, key, nTimes] {
      for (int i = 0; i < nTimes; ++i) QTest::keyClick(ViewWidget(), key);
    };
  };
  const struct Step {
    const char* pszWhat;
    std::function<void()> act;
  } steps[] = {
      {"R", keys(Qt::Key_R, 1)},
      {"A", keys(Qt::Key_A, 1)},
      {"three W", keys(Qt::Key_W, 3)},
      {"the up button", [this] { m_pView->SendMessage(WM_COMMAND, ID_MOVE_UP, 0); }},
      {"ten K", keys(Qt::Key_K, 10)},
      {"thirty L, mirrored", keys(Qt::Key_L, 30)},
      {"twenty-five R, into the houses", keys(Qt::Key_R, 25)},
      {"sixty T", keys(Qt::Key_T, 60)},
      {"New",
       [this] {
         ASSERT_TRUE(m_pDoc->OnNewDocument());
         m_pView->OnInitialUpdate();
       }},
      {"the eye moved after the invalidation",
       [this] {
         m_pView->InvalidateRect(nullptr, TRUE);
         m_pDoc->m_eye.x += 7;
       }},
  };
  const QRect client = ViewWidget()->contentsRect();
  for (const Step& step : steps) {
    step.act();
    const QImage shown = Shown();
    const QRegion region = painted.Take();
    EXPECT_FALSE(region.isEmpty()) << step.pszWhat;
    EXPECT_TRUE((region - client).isEmpty()) << step.pszWhat << ": the edge stays as it is drawn";
    ViewWidget()->repaint();
    EXPECT_EQ(shown, Shown()) << step.pszWhat << ": not what a whole repaint shows";
    painted.Take();
  }
  SetClientSize(401, 301);
  EXPECT_TRUE(painted.Take().contains(ViewWidget()->rect()));
}

// A screen reader finds a graphic named "Picture" whose description follows
// the eye and the scale, worked out when it is read.
TEST_F(ViewTest, ScreenReadersReadThePictureInWords) {
  QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(ViewWidget());
  ASSERT_NE(pAccessible, nullptr);
  EXPECT_EQ(pAccessible->role(), QAccessible::Graphic);
  EXPECT_EQ(pAccessible->text(QAccessible::Name), "Picture");
  EXPECT_EQ(pAccessible->text(QAccessible::Description), "Eye at 0, 0, 0; scale 10");
  QTest::keyClick(ViewWidget(), Qt::Key_R);
  QTest::keyClick(ViewWidget(), Qt::Key_L);
  m_pView->SendMessage(WM_COMMAND, ID_MOVE_LEFT, 0);
  EXPECT_EQ(pAccessible->text(QAccessible::Description), "Eye at -1, 0, 1; scale 9");
}

// The client edge is pixel for pixel the sunken panel Qt's style draws.
TEST_F(ViewTest, TheClientEdgeIsTheSunkenPanelOfTheStyle) {
  for (const QSize size : {QSize(644, 484), QSize(405, 305)}) {
    SetClientSize(size.width() - 4, size.height() - 4);
    QFrame reference;
    reference.setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    reference.setPalette(ViewWidget()->palette());
    reference.resize(ViewWidget()->size());
    const QImage expected = reference.grab().toImage(), actual = Picture();
    ASSERT_EQ(actual.size(), expected.size());
    const QRect inner = ViewWidget()->contentsRect();
    int nDiffering = 0;
    for (int y = 0; y < actual.height(); ++y)
      for (int x = 0; x < actual.width(); ++x)
        if (!inner.contains(x, y) && actual.pixel(x, y) != expected.pixel(x, y)) ++nDiffering;
    EXPECT_EQ(nDiffering, 0) << size.width() << "x" << size.height();
  }
}

// A key press is passed on to default processing after it moves the eye, once
// whatever its repeat count; a movement command is handled and goes no further.
TEST_F(ViewTest, KeysArePassedOnAndMovementCommandsAreNot) {
  struct Case {
    UINT nMessage;
    UINT nCode;
    CPoint3D eye;
    int nDefaults;
  } cases[] = {
      {WM_KEYDOWN, 'R', {0, 0, 1}, 1},           {WM_KEYDOWN, VK_F11, {0, 0, 1}, 1},
      {WM_KEYDOWN, 'S', {0, 0, 0}, 1},           {WM_KEYDOWN, '0', {0, 0, 0}, 1},
      {WM_KEYDOWN, 'Q', {-1, 1, 0}, 1},          {WM_COMMAND, ID_MOVE_LEFT, {-1, 0, 0}, 0},
      {WM_COMMAND, ID_MOVE_UP, {0, 1, 0}, 0},    {WM_COMMAND, ID_MOVE_RIGHT, {1, 0, 0}, 0},
      {WM_COMMAND, ID_MOVE_DOWN, {0, -1, 0}, 0}, {WM_COMMAND, ID_MOVE_FORWARD, {0, 0, 1}, 0},
      {WM_COMMAND, ID_MOVE_BACK, {0, 0, -1}, 0},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(m_pDoc->OnNewDocument());
    int nDefaults = 0;
    const LPARAM lRepeatFive = 5 | (0x13 << 16);
    m_pView->DispatchMessage(c.nMessage, c.nCode, c.nMessage == WM_KEYDOWN ? lRepeatFive : 0, [&] { ++nDefaults; });
    const CPoint3D& eye = m_pDoc->m_eye;
    EXPECT_EQ(nDefaults, c.nDefaults) << c.nMessage << " " << c.nCode;
    EXPECT_TRUE(eye.x == c.eye.x && eye.y == c.eye.y && eye.z == c.eye.z)
        << c.nCode << ": eye " << eye.x << "," << eye.y << "," << eye.z;
    EXPECT_EQ(m_pDoc->m_fScale, 10.0f);
    EXPECT_FALSE(m_pDoc->IsModified());
  }
}
