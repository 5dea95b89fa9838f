// The title a control bar gets when it is made without one, so that the
// frame's menu of bars can name it.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// lpszDefaultTitle ("Toolbar"), numbered from the second bar of that title
// on ("Toolbar 2"); titles are those of the frame's bars so far.
CString AfxDefaultBarTitle(LPCTSTR lpszDefaultTitle, const std::vector<CString>& titles);
