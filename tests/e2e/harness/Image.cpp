/*
 * Counts colours and writes pictures out, both straight from the pixel values.
 */
#include "tests/e2e/harness/Image.h"

#include <fstream>
#include <unordered_map>

namespace e2e {

Rgb Image::commonColour(const Rect& r) const {
  std::unordered_map<uint32_t, int> counts;
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x) {
      Rgb c = at(x, y);
      // Packs the colour into one integer as 0xRRGGBB, so (1, 2, 3) becomes 0x010203; the return
      // line unpacks it.
      ++counts[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
    }
  uint32_t best = 0;
  int bestCount = -1;
  // Ties go to whichever colour the map yields first; an empty rectangle gives black.
  for (const auto& [key, n] : counts)
    if (n > bestCount) {
      best = key;
      bestCount = n;
    }
  return Rgb{uint8_t(best >> 16), uint8_t(best >> 8), uint8_t(best)};
}

bool Image::writePpm(const std::string& path) const {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << m_width << " " << m_height << "\n255\n";
  for (const Rgb& c : m_pixels) {
    const char bytes[3] = {char(c.r), char(c.g), char(c.b)};
    out.write(bytes, 3);
  }
  return bool(out);
}

}  // namespace e2e
