// The yardstick for Orlix's start-up: a plain Qt 6 main window with the same
// menu, movement and main toolbars, status bar and picture, written directly
// against Qt without the framework layer.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

#include <cmath>

namespace {

struct Eye {
  float x = 0, y = 0, z = 0, scale = 10;
};

class PictureView : public QWidget {
public:
  PictureView() {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }
  void move(float dx, float dy, float dz) {
    m_eye.x += dx;
    m_eye.y += dy;
    m_eye.z += dz;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    static const float outline[][2] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
    QPainter painter(this);
    painter.setPen(Qt::black);
    const int ox = width() / 4, oy = height() / 2;
    for (float depth : {20.0f, 50.0f, 70.0f}) {
      QPoint previous;
      for (int i = 0; i < 6; ++i) {
        const double d = double(depth) - double(m_eye.z);
        const double x = std::trunc(double(float((outline[i][0] - m_eye.x) * m_eye.scale * 10.0)) / d);
        const double y = std::trunc(double(float((outline[i][1] - m_eye.y) * m_eye.scale * 10.0)) / d);
        const QPoint p(ox + int(x), oy - int(y));
        if (i > 0) painter.drawLine(previous, p);
        previous = p;
      }
    }
  }
  void keyPressEvent(QKeyEvent* e) override {
    switch (e->key()) {
      case Qt::Key_A: move(-1, 0, 0); break;
      case Qt::Key_D: move(1, 0, 0); break;
      case Qt::Key_R: move(0, 0, 1); break;
      case Qt::Key_Z: move(-1, -1, 0); break;
      case Qt::Key_L:
        m_eye.scale -= 1;
        update();
        break;
      default: QWidget::keyPressEvent(e);
    }
  }

private:
  Eye m_eye;
};

QIcon strokeIcon(int kind) {
  QPixmap pixmap(16, 15);
  pixmap.fill(QColor(192, 192, 192));
  QPainter p(&pixmap);
  p.setPen(Qt::black);
  switch (kind) {
    case 0:
      p.drawLine(3, 3, 8, 12);
      p.drawLine(8, 12, 13, 3);
      break;
    case 1:
      p.drawLine(3, 12, 8, 3);
      p.drawLine(8, 3, 13, 12);
      break;
    case 2:
      p.drawLine(11, 2, 5, 7);
      p.drawLine(5, 7, 11, 12);
      break;
    case 3:
      p.drawLine(5, 2, 11, 7);
      p.drawLine(11, 7, 5, 12);
      break;
    case 4: p.drawArc(3, 3, 10, 16, 0, 180 * 16); break;
    default: p.drawArc(3, -5, 10, 16, 180 * 16, 180 * 16); break;
  }
  return QIcon(pixmap);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle("Untitled - Bare");
  auto* view = new PictureView;
  frame.setCentralWidget(view);

  QMenu* file = frame.menuBar()->addMenu("&File");
  for (const char* text : {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...", "", "&Print...\tCtrl+P",
                           "Print Pre&view", "P&rint Setup...", "", "Recent File", "", "E&xit"}) {
    if (*text == '\0')
      file->addSeparator();
    else
      file->addAction(text);
  }
  QMenu* edit = frame.menuBar()->addMenu("&Edit");
  for (const char* text : {"&Undo\tCtrl+Z", "", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"}) {
    if (*text == '\0')
      edit->addSeparator();
    else
      edit->addAction(text)->setEnabled(false);
  }
  QMenu* viewMenu = frame.menuBar()->addMenu("&View");
  viewMenu->addAction("&Toolbar")->setCheckable(true);
  viewMenu->addAction("&Status Bar")->setCheckable(true);
  QMenu* help = frame.menuBar()->addMenu("&Help");
  help->addAction("&Help Topics");
  help->addSeparator();
  help->addAction("&About Orlix...");

  QToolBar* moveBar = frame.addToolBar("Move");
  const float steps[][3] = {{0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 6; ++i) {
    QAction* a = moveBar->addAction(strokeIcon(i), "Move");
    QObject::connect(a, &QAction::triggered, view, [view, s = steps[i]] { view->move(s[0], s[1], s[2]); });
  }
  frame.addToolBarBreak();
  QToolBar* mainBar = frame.addToolBar("Standard");
  for (int i = 0; i < 12; ++i) {
    if (i == 3 || i == 7 || i == 9)
      mainBar->addSeparator();
    else
      mainBar->addAction(strokeIcon(i % 6), "Command");
  }

  frame.statusBar()->showMessage("For Help, press F1");
  for (const char* text : {"CAP", "NUM", "SCRL"}) frame.statusBar()->addPermanentWidget(new QLabel(text));

  frame.resize(800, 600);
  frame.show();
  view->setFocus();
  return app.exec();
}
