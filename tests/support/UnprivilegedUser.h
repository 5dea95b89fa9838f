// Lets a test that runs as root meet file permissions as an ordinary user
// would: while the object lives, the effective user and group are nobody's,
// and the folder given is handed to nobody first so the test can still use
// it. For anyone but root it does nothing.
#pragma once

#include <string>

class UnprivilegedUser {
public:
  explicit UnprivilegedUser(const std::string& folder);
  ~UnprivilegedUser();
  UnprivilegedUser(const UnprivilegedUser&) = delete;
  UnprivilegedUser& operator=(const UnprivilegedUser&) = delete;

  // Whether permissions now hold for this process.
  bool active() const { return m_bActive; }

private:
  bool m_bSwitched = false;
  bool m_bActive = false;
};
