// The services' hook into the frame: each Engine starts them fresh, and the start of every
// frame works off what the previous frame asked for.
#include "engine/core/EngineSystem.h"
#include "engine/services/GamesPlatform.h"
#include "engine/services/internal/ServiceQueue.h"

namespace engine {
namespace {

class ServicesSystem : public EngineSystem {
public:
    ServicesSystem() { GamesPlatform::Reset(); }
    ~ServicesSystem() override { services::DropPosted(); }
    void PollInput() override { services::RunPosted(); }
};

const bool kRegistered = RegisterSystem(120, [](const SystemSetup&) { return std::make_unique<ServicesSystem>(); });

}  // namespace
}  // namespace engine
