// The program's compiled resources as the tests see them.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/resources/Resources.h"

// The registered module; fails the test when the embedded data did not load.
inline const CResourceModule& LoadedResources() {
  EXPECT_TRUE(AfxGetResourceLoadError().IsEmpty()) << AfxGetResourceLoadError().GetString();
  return AfxGetResourceModule();
}
