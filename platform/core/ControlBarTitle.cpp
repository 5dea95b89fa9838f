/*
 * Numbers a default title by counting the bar titles that begin with it.
 */
#include "platform/core/ControlBarTitle.h"

#include <algorithm>
#include <string>
#include <string_view>

CString AfxDefaultBarTitle(LPCTSTR lpszDefaultTitle, const std::vector<CString>& titles) {
  const std::string_view title(lpszDefaultTitle);
  const auto nSameTitle = std::count_if(titles.begin(), titles.end(), [&](const CString& strTitle) {
    return std::string_view(strTitle.GetString()).starts_with(title);
  });
  if (nSameTitle == 0) return CString(lpszDefaultTitle);
  // With "Toolbar" and "Toolbar 2" present the count is 2, giving "Toolbar 3".
  return CString(std::string(title) + " " + std::to_string(nSameTitle + 1));
}
