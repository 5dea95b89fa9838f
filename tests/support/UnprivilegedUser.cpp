/*
 * Hands the folder over first, then drops the group and last the user, because each step needs
 * root; a failed step returns with both flags false.
 */
#include "tests/support/UnprivilegedUser.h"

#include <filesystem>
#include <unistd.h>

namespace {
constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
}  // namespace

UnprivilegedUser::UnprivilegedUser(const std::string& folder) {
  // Already an ordinary user: active, but m_bSwitched stays false, so the destructor changes
  // nothing.
  if (::geteuid() != 0) {
    m_bActive = true;
    return;
  }
  // Only the effective ids change, so the destructor can take root back.
  std::error_code error;
  if (::lchown(folder.c_str(), kNobody, kNogroup) != 0) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
    if (::lchown(entry.path().c_str(), kNobody, kNogroup) != 0) return;
  if (::setegid(kNogroup) != 0) return;
  if (::seteuid(kNobody) != 0) {
    (void)::setegid(0);
    return;
  }
  m_bSwitched = true;
  m_bActive = true;
}

UnprivilegedUser::~UnprivilegedUser() {
  // Root is taken back as user first, since setting the group needs it.
  if (!m_bSwitched) return;
  (void)::seteuid(0);
  (void)::setegid(0);
}
