#include "platform/qt/print/PrintServiceAnswer.h"

#if defined(__unix__)
#include <dlfcn.h>
#endif

namespace orlix::qt {

QString PrintServiceRefusal() {
#if defined(__unix__)
  // Only a library that Qt's print support has loaded already: one loaded
  // now would know of no job.
  void* pLibrary = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (pLibrary == nullptr) return QString();
  using LastError = int (*)();
  using LastErrorString = const char* (*)();
  auto lastError = reinterpret_cast<LastError>(::dlsym(pLibrary, "cupsLastError"));
  auto lastErrorString = reinterpret_cast<LastErrorString>(::dlsym(pLibrary, "cupsLastErrorString"));
  QString reason;
  // IPP status codes from 0x0400 on are errors; below are successes.
  constexpr int kFirstError = 0x0400;
  if (lastError != nullptr && lastError() >= kFirstError) {
    const char* pText = lastErrorString != nullptr ? lastErrorString() : nullptr;
    reason = pText != nullptr && *pText != '\0'
                 ? QString::fromUtf8(pText)
                 : QStringLiteral("status 0x%1").arg(lastError(), 4, 16, QLatin1Char('0'));
  }
  ::dlclose(pLibrary);
  return reason;
#else
  return QString();
#endif
}

}  // namespace orlix::qt
