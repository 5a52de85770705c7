// The services' hook into the frame: each Engine starts them fresh, and the start of every
// frame works off what the previous frame asked for.
#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"
#include "engine/services/GamesPlatform.h"
#include "engine/services/ReviewManager.h"
#include "engine/services/internal/ServiceQueue.h"
#include "engine/services/internal/UrlHandler.h"

namespace engine {
namespace {

class ServicesSystem : public EngineSystem {
public:
    explicit ServicesSystem(bool headless) {
        GamesPlatform::Reset();
        ReviewManager::Reset();
        Application::SetOpenURLHandler([headless](std::string_view url) { services::OpenLink(url, headless); });
    }
    ~ServicesSystem() override {
        services::DropPosted();
        Application::SetOpenURLHandler({});
    }
    void PollInput() override { services::RunPosted(); }
};

const bool kRegistered =
    RegisterSystem(120, [](const SystemSetup& setup) { return std::make_unique<ServicesSystem>(setup.headless); });

}  // namespace
}  // namespace engine
