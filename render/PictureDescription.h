// The picture in words, for a screen reader that cannot see it.
#pragma once

#include "platform/core/CString.h"
#include "scene/MyOrlixDoc.h"

// strFormat with %1, %2 and %3 replaced by the eye's x, y and z and %4 by
// the scale, each in the shortest decimal form ("0", "-1", "10.5").
CString DescribePicture(const CMyOrlixDoc& doc, const CString& strFormat);
