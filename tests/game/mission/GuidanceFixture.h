#pragma once
// The test yard with guidance objects added to it, before or after the player in the
// scene's script order.
#include <string>

#include <nlohmann/json.hpp>

#include "game/support/YardFixture.h"

namespace courier::test {

class GuidanceFixture : public YardFixture {
protected:
    enum class Order { BeforePlayer, AfterPlayer };

    // Loads the yard with these root objects (a JSON list) placed next to the player.
    void LoadYardWith(const std::string& roots, Order order) {
        nlohmann::json yard = nlohmann::json::parse(ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / "yard.json"));
        auto& objects = yard["objects"];
        auto at = objects.begin();
        while (at != objects.end() && at->value("name", "") != "Player") ++at;
        if (order == Order::AfterPlayer && at != objects.end()) ++at;
        for (const auto& r : nlohmann::json::parse(roots)) at = objects.insert(at, r) + 1;
        LoadScene(yard.dump());
        player = &Find("/Player");
        controller = &Get<Movekit::ThirdPersonController>("/Player");
        inputs = &Get<Movekit::MovekitInputs>("/Player");
        animator = &Get<engine::Animator>("/Player");
    }
    bool Shown(std::string_view path) { return Find(path).activeInHierarchy(); }
};

}  // namespace courier::test
