// DrawScene against a second, plainer statement of the same arithmetic over
// many pseudo-random eyes, scales and client sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/core/StandardIds.h"
#include "render/DrawScene.h"
#include "tests/render/RecordingSurface.h"

namespace {

// Wraps an exact integer value held in a double to 32 bits, in double.
int WrapTo32(double whole) {
  // fmod is exact and keeps the sign of its operand, so r lies strictly between -2^32 and 2^32 and
  // one correction is enough. 3221225472 becomes -1073741824, while -2147483648 already fits and
  // stays.
  double r = std::fmod(whole, 4294967296.0);
  if (r >= 2147483648.0) r -= 4294967296.0;
  if (r < -2147483648.0) r += 4294967296.0;
  return static_cast<int>(r);
}

int Reference(float p, float eye, float pz, float eyez, float scale) {
  // The product is formed in double and rounded to float once, before the division. Point 10, eye
  // 0 and scale 10 give 1000, which over a depth of 20 is 50.
  const float n = static_cast<float>((static_cast<double>(p) - eye) * scale * 10.0);
  const double q = n / (static_cast<double>(pz) - eyez);
  // An eye at the point's own depth divides by zero and gives NaN or an infinity. NaN needs its
  // own test because it fails every comparison with a bound.
  if (std::isnan(q) || std::fabs(q) >= 9223372036854775808.0) return 0;
  return WrapTo32(std::trunc(q));
}

std::vector<SurfaceCall> ReferenceCalls(const CMyOrlixDoc& doc, const CRect& rect) {
  // The difference of two 32-bit edges can need 33 bits, so it is taken in 64 bits and wrapped
  // afterwards.
  const std::int64_t w64 = static_cast<std::int64_t>(rect.right) - rect.left;
  const std::int64_t h64 = static_cast<std::int64_t>(rect.bottom) - rect.top;
  const int w = WrapTo32(static_cast<double>(w64));
  const int h = WrapTo32(static_cast<double>(h64));
  std::vector<SurfaceCall> calls = {{SurfaceCall::SetMapMode, MM_ISOTROPIC, 0},
                                    {SurfaceCall::GetClientRect, 0, 0},
                                    {SurfaceCall::SetWindowExt, w, h},
                                    {SurfaceCall::SetWindowOrg, static_cast<int>(-(std::int64_t{w} / 4)), h / 2}};
  for (const CPlacedPolygon& shape : doc.m_shapes) {
    for (int i = 0; i < shape.m_nPoints; ++i) {
      const CPoint3D& local = shape.m_pPoints[i];
      // Point and offset are added in float, so this sum is already rounded before Reference
      // widens it to double.
      const float px = local.x + shape.m_offset.x;
      const float py = local.y + shape.m_offset.y;
      const float pz = local.z + shape.m_offset.z;
      calls.push_back({i == 0 ? SurfaceCall::MoveTo : SurfaceCall::LineTo,
                       Reference(px, doc.m_eye.x, pz, doc.m_eye.z, doc.m_fScale),
                       Reference(py, doc.m_eye.y, pz, doc.m_eye.z, doc.m_fScale)});
    }
  }
  return calls;
}

class Generator {
public:
  explicit Generator(std::uint32_t seed) : m_engine(seed) {}

  // Mostly everyday values, sometimes exact scene depths or values a hair
  // away from them, sometimes very large or tiny ones.
  float Coordinate(bool bDepth) {
    // With bDepth set, case 2 lands one float step beside a scene depth and case 3 exactly on 20
    // or 50, giving tiny and zero divisors. Case 4 spreads the exponent from -60 to 59.
    switch (Pick(6)) {
      case 0: return static_cast<float>(Pick(41)) - 20.0f;
      case 1: return Uniform(-100.0, 100.0);
      case 2: {
        const float depths[] = {20.0f, 50.0f, 70.0f};
        const float depth = depths[Pick(3)];
        return bDepth ? std::nextafter(depth, Pick(2) ? 0.0f : 100.0f) : depth;
      }
      case 3: return bDepth ? static_cast<float>(20 + 30 * static_cast<int>(Pick(2))) : Uniform(-1.0, 1.0);
      case 4: return std::ldexp(Uniform(-1.0, 1.0), static_cast<int>(Pick(120)) - 60);
      default: return Uniform(-1e6, 1e6);
    }
  }

  float Scale() {
    switch (Pick(4)) {
      // Whole scales from -10 to 20, so zero and mirrored pictures come up too.
      case 0: return static_cast<float>(Pick(31)) - 10.0f;
      case 1: return Uniform(-50.0, 50.0);
      case 2: return std::ldexp(Uniform(-1.0, 1.0), static_cast<int>(Pick(80)) - 20);
      default: return 10.0f;
    }
  }

  CRect Client() {
    // About one round in ten takes edges from the whole 32-bit range, so that widths which wrap
    // are covered.
    if (Pick(10) == 0) {
      auto any = [this] { return static_cast<LONG>(static_cast<std::uint32_t>(m_engine())); };
      return CRect(any(), any(), any(), any());
    }
    // The cast comes before the subtraction to keep it signed. Edges run from -1000 to 3000 in no
    // order, so negative extents are common.
    auto small = [this] { return static_cast<LONG>(Pick(4001)) - 1000; };
    return CRect(small(), small(), small(), small());
  }

private:
  // n must be at least 1, since n - 1 wraps for 0.
  std::uint32_t Pick(std::uint32_t n) { return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(m_engine); }
  float Uniform(double lo, double hi) {
    return static_cast<float>(std::uniform_real_distribution<double>(lo, hi)(m_engine));
  }

  std::mt19937 m_engine;
};

}  // namespace

TEST(DrawSceneProperty, MatchesAPlainStatementOfTheArithmetic) {
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  // The fixed seed lets a failing round be repeated with the same build. The distributions are
  // defined by the library, so another one may draw other values.
  Generator gen(20240611u);
  for (int nRound = 0; nRound < 4000; ++nRound) {
    // Only the eye and the scale change between rounds; the shapes stay as OnNewDocument left
    // them.
    doc.m_eye = CPoint3D(gen.Coordinate(false), gen.Coordinate(false), gen.Coordinate(true));
    doc.m_fScale = gen.Scale();
    const CRect client = gen.Client();
    CRecordingSurface surface(client);
    DrawScene(doc, surface);
    ASSERT_EQ(surface.calls, ReferenceCalls(doc, client))
        << "round " << nRound << ", eye (" << doc.m_eye.x << ", " << doc.m_eye.y << ", " << doc.m_eye.z << "), scale "
        << doc.m_fScale;
  }
}
