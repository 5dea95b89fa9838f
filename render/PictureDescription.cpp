/*
 * Fills a format string with the eye's x, y, z and the scale for %1 to %4, in one pass, so
 * inserted text is not scanned again.
 */
#include "render/PictureDescription.h"

#include <charconv>
#include <string>

namespace {

std::string Decimal(float f) {
  char buf[32];
  // Gives the shortest digits that read back as the same float, whatever the locale.
  auto [pEnd, ec] = std::to_chars(buf, buf + sizeof buf, f);
  return ec == std::errc() ? std::string(buf, pEnd) : std::string("?");
}

}  // namespace

CString DescribePicture(const CMyOrlixDoc& doc, const CString& strFormat) {
  const std::string values[] = {Decimal(doc.m_eye.x), Decimal(doc.m_eye.y), Decimal(doc.m_eye.z),
                                Decimal(doc.m_fScale)};
  const std::string format = strFormat.GetString();
  std::string text;
  for (size_t i = 0; i < format.size(); ++i) {
    // A final '%' or a "%5" is copied unchanged.
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    if (format[i] == '%' && next >= '1' && next <= '4') {
      text += values[next - '1'];
      ++i;
    } else {
      text += format[i];
    }
  }
  return CString(text.c_str());
}
