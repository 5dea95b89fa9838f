// What a drawing put on its device, in device coordinates: the lines as the
// painter received them. A view keeps one per drawing so that it repaints only
// the pixels a change of its picture touches.
#pragma once

#include <QLineF>
#include <QRect>

#include <vector>

namespace orlix::qt {

class DrawingTrace {
public:
  void addLine(const QLineF& line);

  // Every device pixel a traced line can have set lies inside this rectangle;
  // it is empty when nothing was drawn.
  QRect bounds() const;

  bool operator==(const DrawingTrace& other) const { return lines_ == other.lines_; }

private:
  std::vector<QLineF> lines_;
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace orlix::qt
