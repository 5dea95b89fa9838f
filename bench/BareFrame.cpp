// The yardstick for Orlix's start-up: a plain Qt 6 main window with the same
// menu, movement and main toolbars, status bar and picture, written directly
// against Qt without the framework layer. Built with ORLIX_BARE_PREVIEW it is
// the yardstick for the print preview too: File > Print Preview puts a
// QPrintPreviewWidget of the picture in place of the view, Esc takes it away.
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

#ifdef ORLIX_BARE_PREVIEW
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

#include <memory>
#include <string_view>
#endif

#include <cmath>

namespace {

struct Eye {
  float x = 0, y = 0, z = 0, scale = 10;
};

void drawPicture(QPainter& painter, const Eye& eye, int width, int height) {
  static const float outline[][2] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
  painter.setPen(Qt::black);
  const int ox = width / 4, oy = height / 2;
  for (float depth : {20.0f, 50.0f, 70.0f}) {
    QPoint previous;
    for (int i = 0; i < 6; ++i) {
      const double d = double(depth) - double(eye.z);
      const double x = std::trunc(double(float((outline[i][0] - eye.x) * eye.scale * 10.0)) / d);
      const double y = std::trunc(double(float((outline[i][1] - eye.y) * eye.scale * 10.0)) / d);
      const QPoint p(ox + int(x), oy - int(y));
      if (i > 0) painter.drawLine(previous, p);
      previous = p;
    }
  }
}

class PictureView : public QWidget {
public:
  PictureView() {
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
  }
  const Eye& eye() const { return m_eye; }
  void move(float dx, float dy, float dz) {
    m_eye.x += dx;
    m_eye.y += dy;
    m_eye.z += dz;
    update();
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    drawPicture(painter, m_eye, width(), height());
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

#ifdef ORLIX_BARE_PREVIEW
// The preview as Orlix shows it: its own bar of text buttons above the page,
// fitted in view, and a prompt line below, in place of the view, the
// toolbars and the status bar. The printer is made on first use and kept.
class Preview : public QWidget {
public:
  Preview(QMainWindow& frame, PictureView& view) : m_frame(frame), m_view(view) {
    static std::unique_ptr<QPrinter> printer;
    if (!printer) printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const char* text : {"&Print...", "&Next Page", "Pre&v Page", "&Two Page", "Zoom &In", "Zoom &Out"})
      bar->addAction(text);
    QAction* close = bar->addAction("&Close");
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, &Preview::end);
    auto* page = new QPrintPreviewWidget(printer.get(), this);
    page->setZoomMode(QPrintPreviewWidget::FitInView);
    connect(page, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
      // The view's picture at its size on the screen, as Orlix prints it.
      QPainter painter(p);
      painter.scale(p->resolution() / 96.0, p->resolution() / 96.0);
      drawPicture(painter, m_view.eye(), m_view.width(), m_view.height());
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(page, 1);
    layout->addWidget(new QLabel("Page 1", this));
    for (QToolBar* b : m_frame.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) b->hide();
    m_frame.statusBar()->hide();
    m_frame.takeCentralWidget();
    m_view.setParent(&m_frame);
    m_view.hide();
    m_frame.setCentralWidget(this);
    page->setFocus();
  }

private:
  void end() {
    m_frame.takeCentralWidget();
    hide();
    deleteLater();
    m_frame.setCentralWidget(&m_view);
    m_view.show();
    for (QToolBar* b : m_frame.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) b->show();
    m_frame.statusBar()->show();
    m_view.setFocus();
  }

  QMainWindow& m_frame;
  PictureView& m_view;
};
#endif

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
    if (*text == '\0') {
      file->addSeparator();
      continue;
    }
    [[maybe_unused]] QAction* action = file->addAction(text);
#ifdef ORLIX_BARE_PREVIEW
    if (std::string_view(text) == "Print Pre&view")
      QObject::connect(action, &QAction::triggered, &frame, [&frame, view] {
        if (dynamic_cast<Preview*>(frame.centralWidget()) == nullptr) new Preview(frame, *view);
      });
#endif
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
#ifdef ORLIX_BARE_PREVIEW
  // The menu bar's Alt shortcuts need an active window, which nothing else
  // makes it without a window manager; Orlix's frame asks the same way.
  frame.raise();
  frame.activateWindow();
#endif
  view->setFocus();
  return app.exec();
}
