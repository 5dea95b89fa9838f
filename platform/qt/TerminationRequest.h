// SIGTERM, as a session's end or a service manager sends it, becomes a close
// request handled in the event loop like the window's close box, so that the
// program ends through its usual path (settings saved, exit status 0)
// instead of dying where it stands.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace orlix::qt {

class TerminationRequest : public QObject {
public:
  // Installs the handler; onRequest runs in the event loop after a SIGTERM
  // (signals that arrive together count once). One object at a time; the
  // old disposition comes back with its end.
  explicit TerminationRequest(std::function<void()> onRequest);
  ~TerminationRequest() override;
  TerminationRequest(const TerminationRequest&) = delete;
  TerminationRequest& operator=(const TerminationRequest&) = delete;

  // The close request itself: to the active modal box, else the main
  // window, else the event loop ends.
  static void CloseTopWindow();

private:
  void OnSignalled();

  std::function<void()> m_onRequest;
  QSocketNotifier* m_pNotifier = nullptr;
};

}  // namespace orlix::qt
