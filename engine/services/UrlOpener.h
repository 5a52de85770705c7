#pragma once
// Links opened in the system's handler (the browser, the store app) through SDL, behind
// Application::OpenURL. Only http and https links are opened: anything else is refused
// with the log line "OpenURL: refused ...". A headless run logs "OpenURL: <link>" instead
// of opening it.
#include <string>
#include <string_view>

namespace engine {

// True for an http or https link with a host and without blanks or control characters.
bool IsWebLink(std::string_view url);
// The app's store page, project.json "storeLink" (checked at load); empty without one.
const std::string& StoreLink();

}  // namespace engine
