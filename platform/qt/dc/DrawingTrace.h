// What a drawing put on its device, in device coordinates: where its lines
// lie and a fingerprint of them as the painter received them. A retained
// picture keeps one per drawing to tell which pixels a change touches.
#pragma once

#include <QLineF>
#include <QRect>

#include <cstdint>

namespace orlix::qt {

class DrawingTrace {
public:
  void addLine(const QLineF& line);

  // Every device pixel a traced line can have set lies inside this rectangle;
  // it is empty when nothing was drawn.
  QRect bounds() const;

  // The same lines in the same order (told apart by a 64-bit fingerprint).
  bool operator==(const DrawingTrace& other) const {
    return count_ == other.count_ && fingerprint_ == other.fingerprint_;
  }

private:
  void mix(double value);

  int count_ = 0;
  std::uint64_t fingerprint_ = 14695981039346656037u;  // FNV-1a's offset basis
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace orlix::qt
