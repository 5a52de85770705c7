/*
 * Each frame with a finger down, the first touch is scaled and logged, and its phase decides
 * whether the marker appears or goes.
 */
#include "game/player/UITouch.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/input/Input.h"
#include "engine/math/NumberText.h"
#include "engine/ui/RectTransform.h"

namespace {

// "(x, y, z)" with two decimals, built on the stack: this runs every frame a finger is down.
class VectorText {
public:
    explicit VectorText(glm::vec3 v) {
        Append("(");
        Append(engine::FixedText(v.x, 2));
        Append(", ");
        Append(engine::FixedText(v.y, 2));
        Append(", ");
        Append(engine::FixedText(v.z, 2));
        Append(")");
    }
    // Points into this object's buffer, so it must not outlive the object; the temporary in Update
    // lasts until the log call returns.
    std::string_view view() const { return {buf_, len_}; }

private:
    // Text past the buffer's end is dropped. Three of the longest finite floats take 43 characters
    // each, 135 with the punctuation, so 160 is enough.
    void Append(std::string_view s) {
        for (char c : s)
            if (len_ < sizeof buf_) buf_[len_++] = c;
    }
    char buf_[160] = {};
    size_t len_ = 0;
};

}  // namespace

void UITouch::Update() {
    if (engine::Input::touchCount() <= 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A touch at pixel (850, 340) becomes (500, 200).
    position = glm::vec3(touch.position.x / 1.7f, touch.position.y / 1.7f, 0.0f);
    engine::Log::Info(VectorText(position).view());

    // Placed only on the first contact, so the marker stays put while the finger drags.
    if (touch.phase == engine::TouchPhase::Began) {
        uiTouchButton->gameObject().SetActive(true);
        uiTouchButton->anchoredPosition = glm::vec2(position.x, position.y);
    }
    if (touch.phase == engine::TouchPhase::Ended) uiTouchButton->gameObject().SetActive(false);
}

void UITouch::Reflect(engine::TypeBuilder<UITouch>& t) {
    t.Field("uiTouchButton", &UITouch::uiTouchButton, engine::Need::Required);
}

COURIER_TYPE(UITouch)
