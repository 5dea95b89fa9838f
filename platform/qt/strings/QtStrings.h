// Text between the framework's UTF-8 strings (CString, LPCTSTR) and Qt's.
#pragma once

#include <QString>

#include "platform/core/CString.h"

namespace orlix::qt {

inline QString ToQString(const CString& s) {
  return QString::fromUtf8(s.str().data(), static_cast<qsizetype>(s.str().size()));
}

// A null pointer is the empty text, as in the framework's calls.
inline QString ToQString(LPCTSTR psz) { return QString::fromUtf8(psz != nullptr ? psz : ""); }

inline CString ToCString(const QString& s) { return CString(s.toStdString()); }

}  // namespace orlix::qt
