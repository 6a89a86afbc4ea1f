// The app itself, the same in the window and in kelvor-drive.
#pragma once

#include <string>

#include "app/configuration.h"
#include "platform/engine/host/application.h"

namespace kelvor {

std::string AppVersion();
Application DescribeApplication(const std::string& dataFolder, const Configuration& configuration);

// Registers the scenes and opens the persistent one on the current engine, whose services are provided by
// now.
void StartApp(const Configuration& configuration);

}  // namespace kelvor
