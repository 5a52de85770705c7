#pragma once
// The test yard with NPCs added: a buyer far from the yard's delivery run unless placed
// otherwise, passers-by, and the bubble template holder. NPCs come from the game's NPC
// template, with their NpcInteractable and NpcHealth fields given per test.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/TextLabel.h"
#include "game/mission/ChatBUbble.h"
#include "game/mission/NpcInteractable.h"
#include "game/support/YardFixture.h"

namespace courier::test {

struct NpcSpec {
    std::string name;
    glm::vec3 position{0.0f};
    std::string interactable;  // NpcInteractable fields, JSON object members
    int health = 3;
};

class NpcFixture : public YardFixture {
protected:
    void SetUp() override {}

    static std::string NpcJson(const NpcSpec& n) {
        auto v = [](glm::vec3 p) {
            return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + "]";
        };
        return R"({"prefab": "prefabs/Npc.json", "name": ")" + n.name + R"(", "position": )" + v(n.position) +
               R"(, "overrides": {"": {"components": {"NpcInteractable": {)" + n.interactable +
               R"(}, "NpcHealth": {"healthNpc": )" + std::to_string(n.health) + "}}}}}";
    }
    // Loads the yard (`yard`: its text, YardWith's for other player values) with these
    // objects (JSON) appended, and the bubble holder.
    void LoadYardWithObjects(const std::vector<std::string>& objects, std::string yard = {}) {
        if (yard.empty()) yard = ReadText(std::filesystem::path(COURIER_TEST_FIXTURES) / "yard.json");
        std::string extra = R"({"name": "Gameassets", "components": [{"type": "Gameassets", "pfBubbleChat": {"prefab": "prefabs/ChatBubble.json"}}]})";
        for (const std::string& o : objects) extra += ",\n" + o;
        const size_t end = yard.rfind(']');
        yard.insert(end, ",\n" + extra + "\n");
        LoadScene(yard);
        LoadYardReferences();
    }
    void LoadYardWith(const std::vector<NpcSpec>& npcs, std::string yard = {}) {
        std::vector<std::string> objects;
        for (const NpcSpec& n : npcs) objects.push_back(NpcJson(n));
        LoadYardWithObjects(objects, std::move(yard));
    }

    static std::string Buyer(const std::string& more = "") {
        return R"("isCustomer": true, "dialogueCustormerNpc": ["L0", "L1", "L2", "L3", "L4"])" + more;
    }

    // The bubbles standing on an NPC, oldest first.
    std::vector<engine::GameObject*> Bubbles(std::string_view npc) {
        std::vector<engine::GameObject*> out;
        const engine::Transform& t = Find(npc).transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i).gameObject().FindComponent<ChatBUbble>()) out.push_back(&t.GetChild(i).gameObject());
        return out;
    }
    static std::string BubbleText(const engine::GameObject& b) {
        return b.transform().Find("Text")->gameObject().FindComponent<engine::TextLabel>()->text();
    }
    static std::string BubbleIcon(const engine::GameObject& b) {
        const engine::Sprite* s = b.transform().Find("Icon")->gameObject().FindComponent<engine::SpriteRenderer>()->sprite.tryGet();
        return s ? s->assetPath() : std::string();
    }
    bool InState(std::string_view npc, std::string_view state) {
        const auto& a = Get<engine::Animator>(npc);
        return a.GetCurrentAnimatorStateInfo(0).IsName(state) || a.GetNextAnimatorStateInfo(0).IsName(state);
    }
    void TalkTo(std::string_view npc) { Get<NpcInteractable>(npc).Interact(player->transform()); }
};

}  // namespace courier::test
