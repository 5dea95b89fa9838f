#include "platform/qt/bars/LockKeys.h"

#include <QGuiApplication>
#include <memory>

#include "platform/core/ModuleEntry.h"
#include "platform/qt/bars/WaylandLockKeys.h"
#include "platform/qt/bars/X11LockKeys.h"

namespace orlix::qt {

namespace {

// The compositor's word, from the Wayland module; nothing where it is missing.
std::unique_ptr<LockKeySource> MakeWaylandLockKeySource() {
  const auto make = reinterpret_cast<decltype(&OrlixMakeWaylandLockKeySource)>(
      AfxFindModuleEntry("wayland-lock-keys", "OrlixMakeWaylandLockKeySource"));
  return std::unique_ptr<LockKeySource>(make != nullptr ? make() : nullptr);
}

struct CurrentSource {
  std::unique_ptr<LockKeySource> pSource;
  const QGuiApplication* pApp = nullptr;  // the application the source belongs to
  std::function<void()> fnChanged;
};

CurrentSource& Current() {
  static CurrentSource current;
  return current;
}

// The source for this application's window system, made on first use and
// again for a new application.
LockKeySource* Source() {
  CurrentSource& current = Current();
  if (qGuiApp != current.pApp) {
    current.pSource = orlix::qt::MakeX11LockKeySource();
    if (current.pSource == nullptr && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
      current.pSource = MakeWaylandLockKeySource();
    current.pApp = qGuiApp;
    if (qGuiApp != nullptr)
      QObject::connect(qGuiApp, &QObject::destroyed, [] {
        Current().pSource.reset();
        Current().pApp = nullptr;
      });
    if (current.pSource != nullptr && current.fnChanged) current.pSource->SetChangedHandler(current.fnChanged);
  }
  return current.pSource.get();
}

}  // namespace

std::optional<bool> QueryLockKey(UINT nVirtKey) {
  const LockKeySource* pSource = Source();
  return pSource != nullptr ? pSource->IsOn(nVirtKey) : std::nullopt;
}

void WatchLockKeys(std::function<void()> fnChanged) {
  Current().fnChanged = fnChanged;
  if (LockKeySource* pSource = Source()) pSource->SetChangedHandler(std::move(fnChanged));
}

}  // namespace orlix::qt
