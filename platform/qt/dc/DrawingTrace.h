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
  void AddLine(const QLineF& line);

  // Every device pixel a traced line can have set lies inside this rectangle;
  // it is empty when nothing was drawn.
  QRect Bounds() const;

  // The same lines in the same order (told apart by a 64-bit fingerprint).
  bool operator==(const DrawingTrace& other) const {
    return m_nCount == other.m_nCount && m_nFingerprint == other.m_nFingerprint;
  }

private:
  void Mix(double value);

  int m_nCount = 0;
  std::uint64_t m_nFingerprint = 14695981039346656037u;  // FNV-1a's offset basis
  double m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

}  // namespace orlix::qt
