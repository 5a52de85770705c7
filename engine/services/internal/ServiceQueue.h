#pragma once
// The services' main-thread queue: requests are worked off, and their callbacks run, at
// the start of the frame after the one that asked.
#include <functional>
#include <string_view>

namespace engine::services {

void Post(std::function<void()> work);
// Runs what was posted before this call; what that work posts waits for the next frame.
void RunPosted();
void DropPosted();
// A trace line "GameServices: <text>" when the services' debug log is on.
void Trace(std::string_view text);

}  // namespace engine::services
