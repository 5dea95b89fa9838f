// Turns a text pixel map (one character a pixel, with a legend that is also
// the colour table) into the 4-bit BMP or ICO file that the resource script
// names, and optionally into an enlarged PNG for looking at it.
//
//   pixmap_convert <map.txt> <out.bmp|out.ico> [<preview.png> <scale>]
//   pixmap_convert <map.txt> <out.png> <size>
//
// The second form writes an icon's <size>-pixel image as a PNG of its own
// size, masked pixels transparent (the desktop's icon theme).
//
// Map format, one statement a line, '#' starts a comment line:
//   kind bitmap|icon
//   colour <char> <r> <g> <b>      sixteen of them, in colour-table order
//   transparent <char>             icons: pixels masked out (stored as entry 0)
//   image <width> <height>         followed by <height> rows of <width> characters
// A bitmap's images lie side by side (all of one height); an icon's images
// become the icon file's images, in order.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Channels are int rather than bytes so that ReadMap can see and reject values such as 300 or -1
// before they are narrowed.
struct Rgb {
  int r = 0, g = 0, b = 0;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::string> rows;
};

// keys and colours run in parallel: the position of a character in keys is its colour-table index.
// A transparent of '\0' means that no statement set one.
struct PixelMap {
  std::string kind;
  std::vector<char> keys;
  std::vector<Rgb> colours;
  char transparent = '\0';
  std::vector<Image> images;
};

// Callers rely on this not returning: IndexOf, for one, has no return statement after it.
[[noreturn]] void Die(const std::string& where, const std::string& message) {
  std::fprintf(stderr, "pixmap_convert: %s: %s\n", where.c_str(), message.c_str());
  std::exit(1);
}

// Parses in one pass and ends the program at the first bad statement. A returned map has a kind,
// exactly 16 colours and at least one image, which the writers take for granted. Pixel characters
// are not looked up here; an unknown one is reported by IndexOf during encoding.
PixelMap ReadMap(const std::string& path) {
  std::ifstream in(path);
  if (!in) Die(path, "cannot open");
  PixelMap map;
  std::string line;
  int lineNo = 0;
  // Captures lineNo by reference, so each message names the line reached at that moment.
  auto where = [&] { return path + ":" + std::to_string(lineNo); };
  while (std::getline(in, line)) {
    ++lineNo;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "kind") {
      words >> map.kind;
      if (map.kind != "bitmap" && map.kind != "icon") Die(where(), "kind must be bitmap or icon");
    } else if (keyword == "colour") {
      // The key character follows one space, so that any printable character works.
      if (line.size() < 8 || line[6] != ' ') Die(where(), "colour needs a character and three numbers");
      // "colour " fills indexes 0 to 6, so the key is line[7] and the numbers start at 8. In
      // "colour # 0 128 255" the key is '#', which splitting into words could not do for a space.
      Rgb c;
      std::istringstream values(line.substr(8));
      if (!(values >> c.r >> c.g >> c.b) || c.r < 0 || c.r > 255 || c.g < 0 || c.g > 255 || c.b < 0 || c.b > 255)
        Die(where(), "colour needs three numbers from 0 to 255");
      map.keys.push_back(line[7]);
      map.colours.push_back(c);
    } else if (keyword == "transparent") {
      // "transparent " is 12 characters long, so the key sits at index 12 and may itself be a
      // space.
      if (line.size() < 13) Die(where(), "transparent needs a character");
      map.transparent = line[12];
    } else if (keyword == "image") {
      Image image;
      if (!(words >> image.width >> image.height) || image.width <= 0 || image.height <= 0 || image.width > 256 ||
          image.height > 256)
        Die(where(), "image needs a width and a height from 1 to 256");
      // Rows are read raw, past the comment and blank-line test above, so a row starting with '#'
      // is pixels. lineNo has to advance here as well to keep later messages right.
      for (int y = 0; y < image.height; ++y) {
        if (!std::getline(in, line)) Die(where(), "image ends early");
        ++lineNo;
        // The encoders index rows[y][x] without a bounds check, so every row must have exactly the
        // declared width.
        if (static_cast<int>(line.size()) != image.width)
          Die(where(), "row has " + std::to_string(line.size()) + " pixels, expected " + std::to_string(image.width));
        image.rows.push_back(line);
      }
      map.images.push_back(image);
    } else {
      Die(where(), "unknown statement '" + keyword + "'");
    }
  }
  if (map.kind.empty()) Die(path, "no kind given");
  if (map.colours.size() != 16) Die(path, "the legend must list exactly 16 colours");
  if (map.images.empty()) Die(path, "no image");
  return map;
}

// Returns the first legend position holding key. The legend is searched before the transparent
// character, so a character that is both keeps its own colour index. The result fits four bits
// because the legend has 16 entries.
int IndexOf(const PixelMap& map, char key, const std::string& where) {
  for (std::size_t i = 0; i < map.keys.size(); ++i)
    if (map.keys[i] == key) return static_cast<int>(i);
  if (map.kind == "icon" && key == map.transparent) return 0;
  Die(where, std::string("character '") + key + "' is not in the legend");
}

// Low byte first, as BMP and ICO need: 0x1234 is stored as 34 12. Bits above the sixteenth are
// dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Bytes in one row, rounded up to a multiple of four as the DIB format requires. 17 pixels at 4
// bits are 68 bits: (68 + 31) / 32 = 3 words, or 12 bytes.
std::size_t Stride(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

// Information header, colour table, 4-bit rows bottom first and, for icons,
// the 1-bit mask rows.
std::vector<std::uint8_t> Dib(const PixelMap& map, const std::vector<std::string>& rows, bool icon,
                              const std::string& where) {
  const int width = static_cast<int>(rows[0].size());
  const int height = static_cast<int>(rows.size());
  const std::size_t colourBytes = Stride(width, 4) * height;
  const std::size_t maskBytes = icon ? Stride(width, 1) * height : 0;
  std::vector<std::uint8_t> out;
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  // An icon's header counts the colour and mask rows together, so a 16-pixel-high image stores 32
  // here.
  Put32(out, static_cast<std::uint32_t>(icon ? 2 * height : height));
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);  // uncompressed
  Put32(out, static_cast<std::uint32_t>(colourBytes + maskBytes));
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 0);  // colours used: all 16
  Put32(out, 0);
  // Table entries are stored blue, green, red and a zero byte, in legend order, so that the
  // indexes from IndexOf point at the right entry.
  for (const Rgb& c : map.colours) {
    out.push_back(static_cast<std::uint8_t>(c.b));
    out.push_back(static_cast<std::uint8_t>(c.g));
    out.push_back(static_cast<std::uint8_t>(c.r));
    out.push_back(0);
  }
  // A positive height in the header means that the bottom row comes first.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(Stride(width, 4), 0);
    for (int x = 0; x < width; ++x) {
      const int index = IndexOf(map, rows[y][x], where);
      // Two pixels share a byte, the left one in the high half: indexes 3 and 10 give 0x3A. In a
      // row of odd width the last low half stays 0.
      row[x / 2] |= static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  if (icon) {
    for (int y = height - 1; y >= 0; --y) {
      // A set mask bit marks a transparent pixel, and the leftmost pixel takes the top bit. Pixel
      // 10 sets 0x80 >> 2 = 0x20 in byte 1.
      std::vector<std::uint8_t> row(Stride(width, 1), 0);
      for (int x = 0; x < width; ++x)
        if (rows[y][x] == map.transparent) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
      out.insert(out.end(), row.begin(), row.end());
    }
  }
  return out;
}

std::vector<std::uint8_t> BmpFile(const PixelMap& map, const std::string& where) {
  std::vector<std::string> strip(map.images[0].height);
  for (const Image& image : map.images) {
    // strip has as many rows as the first image, so this must be checked before the rows below are
    // appended.
    if (image.height != map.images[0].height) Die(where, "all images of a bitmap must have one height");
    for (int y = 0; y < image.height; ++y) strip[y] += image.rows[y];
  }
  const std::vector<std::uint8_t> dib = Dib(map, strip, false, where);
  std::vector<std::uint8_t> out{'B', 'M'};
  Put32(out, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(out, 0);
  // Offset of the pixels from the start of the file: file header, information header and 16
  // four-byte colours, 118 bytes in all.
  Put32(out, 14 + 40 + 16 * 4);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

std::vector<std::uint8_t> IcoFile(const PixelMap& map, const std::string& where) {
  // All images are encoded first because the directory, which precedes them in the file, holds
  // their sizes and offsets.
  std::vector<std::vector<std::uint8_t>> dibs;
  for (const Image& image : map.images) dibs.push_back(Dib(map, image.rows, true, where));
  std::vector<std::uint8_t> out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<unsigned>(dibs.size()));
  // The first image follows the 6-byte header and one 16-byte entry per image; with two images
  // that is 38.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * dibs.size());
  for (std::size_t i = 0; i < dibs.size(); ++i) {
    // A size of 256 does not fit a byte and becomes 0, which the ICO format reads as 256.
    out.push_back(static_cast<std::uint8_t>(map.images[i].width & 0xFF));
    out.push_back(static_cast<std::uint8_t>(map.images[i].height & 0xFF));
    out.push_back(16);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const auto& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

// ---- PNG preview: stored (uncompressed) deflate blocks are enough here.

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
  // Inverting on entry and on exit lets a previous result be passed as crc to continue over more
  // bytes.
  crc = ~crc;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // 0u - (crc & 1u) is all ones when the low bit is set and 0 otherwise, so the polynomial is
    // applied without a branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// High byte first, the order of PNG fields and of the zlib checksum, unlike Put32.
void PutBE32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>((v >> s) & 0xFF));
}

void Chunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
  // The length counts the data alone, while the checksum below covers the four type characters as
  // well.
  PutBE32(png, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  PutBE32(png, Crc32(body.data(), body.size()));
}

void WritePng(const std::string& path, int width, int height, const std::vector<std::array<std::uint8_t, 4>>& pixels) {
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    // Each PNG row starts with a filter byte; 0 means the pixels follow unfiltered.
    raw.push_back(0);
    for (int x = 0; x < width; ++x)
      raw.insert(raw.end(), pixels[static_cast<std::size_t>(y) * width + x].begin(),
                 pixels[static_cast<std::size_t>(y) * width + x].end());
  }
  std::vector<std::uint8_t> z{0x78, 0x01};
  // The two Adler-32 sums run over the uncompressed rows, filter bytes included, and not over the
  // block headers added below.
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465. The pos
  // == 0 test gives empty input one final block, and the break below then ends the loop.
  for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    Put16(z, static_cast<unsigned>(n));
    // A stored block repeats its length with the bits inverted; decoders reject a mismatch.
    Put16(z, static_cast<unsigned>(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
             raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
    pos += n;
    if (n == 0) break;
  }
  PutBE32(z, (b << 16) | a);
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> ihdr;
  PutBE32(ihdr, static_cast<std::uint32_t>(width));
  PutBE32(ihdr, static_cast<std::uint32_t>(height));
  // Eight bits a channel, RGBA colour, then the standard compression and filter methods and no
  // interlacing.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) Die(path, "cannot write");
}

// Images side by side, 2 pixels apart, enlarged; masked pixels as a checker.
void Preview(const PixelMap& map, const std::string& path, int scale, const std::string& where) {
  const int gap = map.kind == "icon" ? 2 : 0;
  int width = 0, height = 0;
  for (const Image& image : map.images) {
    width += image.width + gap;
    height = std::max(height, image.height);
  }
  // The loop added a gap after every image, so the last one is taken off. Icons 32 and 16 wide at
  // scale 4 give (34 + 18 - 2) * 4 = 200.
  width = (width - gap) * scale;
  height *= scale;
  std::vector<std::array<std::uint8_t, 4>> pixels(static_cast<std::size_t>(width) * height,
                                                  std::array<std::uint8_t, 4>{255, 255, 255, 255});
  int left = 0;
  for (const Image& image : map.images) {
    for (int y = 0; y < image.height * scale; ++y)
      for (int x = 0; x < image.width * scale; ++x) {
        // Integer division maps an enlarged pixel back to its source: at scale 4, x from 4 to 7
        // reads column 1.
        const char key = image.rows[y / scale][x / scale];
        std::array<std::uint8_t, 4> px{};
        if (map.kind == "icon" && key == map.transparent) {
          // The squares are 4 output pixels wide whatever the scale.
          const std::uint8_t v = ((x / 4 + y / 4) % 2) ? 230 : 250;
          px = {v, v, v, 255};
        } else {
          const Rgb& c = map.colours[static_cast<std::size_t>(IndexOf(map, key, where))];
          px = {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), 255};
        }
        pixels[static_cast<std::size_t>(y) * width + left + x] = px;
      }
    left += (image.width + gap) * scale;
  }
  WritePng(path, width, height, pixels);
}

void IconImagePng(const PixelMap& map, const std::string& path, const std::string& sizeText, const std::string& where) {
  if (map.kind != "icon") Die(where, "only an icon's images can be written as PNG");
  // Text that is not a number gives 0, which no image can have as its width, so it ends in the
  // message at the bottom.
  const int size = std::atoi(sizeText.c_str());
  for (const Image& image : map.images) {
    if (image.width != size || image.height != size) continue;
    std::vector<std::array<std::uint8_t, 4>> pixels;
    for (const std::string& row : image.rows)
      for (char key : row) {
        // Tested before the legend lookup, so that the pixel gets alpha 0 and not the colour of
        // entry 0.
        if (key == map.transparent) {
          pixels.push_back({0, 0, 0, 0});
          continue;
        }
        const Rgb& c = map.colours[static_cast<std::size_t>(IndexOf(map, key, where))];
        pixels.push_back(
            {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b), 255});
      }
    WritePng(path, size, size, pixels);
    return;
  }
  Die(where, "no " + sizeText + "-pixel image");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: pixmap_convert <map.txt> <out.bmp|out.ico> [<preview.png> <scale>]\n"
                 "       pixmap_convert <map.txt> <out.png> <size>\n");
    return 2;
  }
  const std::string input = argv[1];
  const PixelMap map = ReadMap(input);
  // The argument count alone picks the form; file extensions are not looked at, and the map's kind
  // decides between BMP and ICO.
  if (argc == 4) {
    IconImagePng(map, argv[2], argv[3], input);
    return 0;
  }
  const std::vector<std::uint8_t> file = map.kind == "icon" ? IcoFile(map, input) : BmpFile(map, input);
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) Die(argv[2], "cannot write");
  // A scale that is 0, negative or not a number becomes 1, which keeps Preview's divisions valid.
  if (argc == 5) Preview(map, argv[3], std::max(1, std::atoi(argv[4])), input);
  return 0;
}
