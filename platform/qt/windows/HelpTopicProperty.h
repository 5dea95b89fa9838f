// The help topic of an action or a widget that stands for one of its own
// (the preview's buttons and the preview itself), kept as a Qt property.
// Internal to platform/qt.
#pragma once

namespace orlix::qt {

inline constexpr const char* kHelpTopicProperty = "orlixHelpTopic";

}  // namespace orlix::qt
