// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
#pragma once

#include <set>
#include <string>

class TempDir {
public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return m_path; }
  std::string file(const std::string& name) const { return m_path + "/" + name; }
  // Writes a file with the given bytes and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;
  static std::string read(const std::string& path);
  // The names of the entries in a folder.
  static std::set<std::string> namesIn(const std::string& folder);

private:
  std::string m_path;
};
