/*
 * Checks the value rules of sliders, filled images and toggles: what is clamped, what is reported
 * and what their linked graphics show. Most steps call the widget directly and read it back at
 * once, without running a frame; the pointer test goes through scripted input and Step() instead.
 * Change events are bound to a CallProbe, so a missing or extra report shows up in CallLog().
 */
#include "CallProbe.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/SceneFixture.h"

namespace courier::test {
namespace {

using Lines = std::vector<std::string>;

class WidgetTest : public SceneFixture {
protected:
    // Only the shared log is reset here, as each test loads a scene of its own.
    void SetUp() override { CallLog().clear(); }
};

TEST_F(WidgetTest, ASliderKeepsItsValueInRangeAndReportsOnlyChanges) {
    LoadScene(R"({"objects": [
      {"name": "Probe", "components": [{"type": "CallProbe", "label": "bar"}]},
      {"name": "Health", "components": [{"type": "RectTransform"},
        {"type": "Slider", "value": 5, "fillRect": "/Health/Fill",
         "onValueChanged": [{"target": "/Probe", "component": "CallProbe", "method": "Amount"}]}],
       "children": [{"name": "Fill", "components": [{"type": "RectTransform"}]}]},
      {"name": "Count", "components": [{"type": "Slider", "minValue": 0, "maxValue": 10, "wholeNumbers": true}]}]})");
    auto& health = Get<engine::Slider>("/Health");
    EXPECT_EQ(health.value(), 1.0f) << "content above the range is clamped at load";
    // From here to the end of the test this name hides the Step() that runs a frame.
    struct Step {
        float set;
        float value;
    };
    // Five calls give three reports. 2 is clamped to 1, which is already the value, and -1 is
    // clamped to the 0 that -3 left behind, so neither counts as a change.
    const Step steps[] = {{2.0f, 1.0f}, {0.25f, 0.25f}, {-3.0f, 0.0f}, {-1.0f, 0.0f}, {0.75f, 0.75f}};
    for (const Step& s : steps) {
        health.SetValue(s.set);
        EXPECT_EQ(health.value(), s.value) << s.set;
    }
    EXPECT_EQ(CallLog(), (Lines{"bar.Amount 0.25", "bar.Amount 0", "bar.Amount 0.75"}));
    EXPECT_EQ(Get<engine::RectTransform>("/Health/Fill").anchorMax.x, 0.75f) << "the fill follows the value";
    // maxValue is a plain field, so no setter runs here; value() has to apply the range when it is
    // read, turning 0.75 into 0.5.
    health.maxValue = 0.5f;
    EXPECT_EQ(health.value(), 0.5f) << "a narrower range clamps the value it reads";

    auto& count = Get<engine::Slider>("/Count");
    // Whole numbers round to the nearest, 3.6 to 4, and do not cut off the fraction.
    count.SetValue(3.6f);
    EXPECT_EQ(count.value(), 4.0f);
    count.SetValue(12.0f);
    EXPECT_EQ(count.value(), 10.0f);
}

TEST_F(WidgetTest, ASliderFollowsAPointerAlongItAndTheArrowKeysWhileSelected) {
    // 400 units wide around the screen centre: x from 760 to 1160.
    LoadScene(R"({"objects": [
      {"name": "Probe", "components": [{"type": "CallProbe", "label": "volume"}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Volume", "components": [{"type": "RectTransform", "sizeDelta": [400, 40]}, {"type": "Image"},
          {"type": "Slider", "onValueChanged": [{"target": "/Probe", "component": "CallProbe", "method": "Amount"}]}]}]}]})");
    engine::LoadErrors errors;
    ASSERT_TRUE(engine().system<engine::InputSystem>()->LoadScriptText(R"({"entries": [
        {"time": 0.0, "touches": [{"id": 0, "position": [860, 540], "phase": "Began"}]},
        {"time": 0.05, "touches": [{"id": 0, "position": [1060, 545], "phase": "Moved"}]},
        {"time": 0.1, "touches": [{"id": 0, "position": [2000, 545], "phase": "Moved"}]},
        {"time": 0.15, "touches": [{"id": 0, "phase": "Ended"}]},
        {"time": 0.2, "keysDown": ["LeftArrow"]}]})", "test-script", errors));
    Step(9);
    // x 860 is 100 of 400 units along, or 0.25, and x 1060 gives 0.75. At x 2000 the finger is far
    // outside, but the drag still holds the slider and the value stops at 1. The press also
    // selected the slider, so the left arrow reaches it and takes off 0.1.
    EXPECT_EQ(CallLog(), (Lines{"volume.Amount 0.25", "volume.Amount 0.75", "volume.Amount 1", "volume.Amount 0.9"}));
}

TEST_F(WidgetTest, AnImageFillAmountStaysWithinZeroAndOne) {
    // The -2 in the content tests the limit at load; SetFillAmount below tests it for changes from
    // code.
    LoadScene(R"({"objects": [{"name": "Bar", "components": [{"type": "Image", "imageType": "Filled", "fillAmount": -2}]}]})");
    auto& image = Get<engine::Image>("/Bar");
    EXPECT_EQ(image.fillAmount(), 0.0f);
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.0f);
    image.SetFillAmount(0.4f);
    EXPECT_EQ(image.fillAmount(), 0.4f);
}

TEST_F(WidgetTest, AToggleReportsEachChangeAndShowsItsCheckmarkWhileOn) {
    LoadScene(R"({"objects": [
      {"name": "Probe", "components": [{"type": "CallProbe", "label": "aim"}]},
      {"name": "AutoAim", "components": [{"type": "Toggle", "isOn": false, "graphic": "/AutoAim/Check",
         "onValueChanged": [{"target": "/Probe", "component": "CallProbe", "method": "Flag"}]}],
       "children": [{"name": "Check", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})");
    auto& toggle = Get<engine::Toggle>("/AutoAim");
    auto& check = Get<engine::Image>("/AutoAim/Check");
    // The scene doesn't switch the checkmark off itself; it is hidden because the toggle loads
    // with isOn false.
    EXPECT_FALSE(check.enabled());
    toggle.SetIsOn(true);
    // The repeated call changes nothing and must not add a second "true" to the log.
    toggle.SetIsOn(true);
    EXPECT_TRUE(check.enabled());
    // Submitting flips the current state, here from on to off, and reports it like a change from
    // code.
    toggle.OnSubmit();
    EXPECT_FALSE(toggle.isOn());
    // This does turn the toggle on again, but leaves no line, so the log ends with the "false"
    // from the submit.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(CallLog(), (Lines{"aim.Flag true", "aim.Flag false"}));
}

}  // namespace
}  // namespace courier::test
