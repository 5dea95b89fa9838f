// An RGB picture of part of the screen, and the few pixel questions the
// tests ask of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  int luminance() const { return (299 * r + 587 * g + 114 * b) / 1000; }
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  int right() const { return left + width; }   // exclusive
  int bottom() const { return top + height; }  // exclusive
  bool contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
};

class Image {
public:
  Image() = default;
  Image(int width, int height) : m_width(width), m_height(height), m_pixels(size_t(width) * size_t(height)) {}

  int width() const { return m_width; }
  int height() const { return m_height; }
  bool empty() const { return m_pixels.empty(); }
  Rgb at(int x, int y) const { return m_pixels[size_t(y) * size_t(m_width) + size_t(x)]; }
  void set(int x, int y, Rgb c) { m_pixels[size_t(y) * size_t(m_width) + size_t(x)] = c; }
  bool operator==(const Image&) const = default;

  // The most frequent colour inside r.
  Rgb commonColour(const Rect& r) const;
  // Binary PPM (P6), viewable by most image tools.
  bool writePpm(const std::string& path) const;

private:
  int m_width = 0, m_height = 0;
  std::vector<Rgb> m_pixels;
};

}  // namespace e2e
