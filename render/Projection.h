// The central projection of one scene coordinate onto the window, with the
// eye looking along +z.
#pragma once

// Multiplied into every numerator.
inline constexpr float kProjectionFactor = 10.0f;

// trunc(single((p - eye) * scale * 10) / (pz - eyez)): each step one double
// operation, only the numerator rounded to float, the quotient truncated to
// 64 bits and its low 32 bits taken. NaN, infinite and out-of-range
// quotients (magnitude 2^63 or more) give 0.
int ProjectCoordinate(float p, float eye, float pz, float eyez, float scale);

// The low 32 bits of q truncated toward zero to a signed 64-bit integer;
// 0 where that conversion has no value.
int TruncateToDevice(double q);
