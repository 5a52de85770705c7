#pragma once
// The services' link opener, which the services system hands to Application::OpenURL.
#include <string_view>

namespace engine::services {

// Opens an http or https link (a headless run only logs it); refuses anything else.
void OpenLink(std::string_view url, bool headless);

}  // namespace engine::services
