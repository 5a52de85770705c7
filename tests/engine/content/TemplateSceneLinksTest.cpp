// A template's absolute object paths name objects of the scene each copy is made in: kept
// absent in the template, looked up at every copy and every pooled copy taken again.
#include <algorithm>

#include "../core/Probe.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "tests/engine/content/ContentFolderFixture.h"

namespace courier::test {
namespace {

using engine::GameObject;
using engine::LogLevel;

// References of every shape: an object, a component, a list with a path inside the
// template and one outside it, and a button's call target.
const char* const kSeeker = R"({"name": "Seeker", "components": [
    {"type": "Probe", "label": "s", "other": "/Keeper", "peer": "/Keeper", "others": ["Eye", "/Keeper/Hand"]},
    {"type": "Button", "onClick": [{"target": "/Keeper", "component": "Probe", "method": "Ping"}]}],
    "children": [{"name": "Eye"}]})";
// The Maker's Probe holds the template by its file, so a test can reach the template without a
// Seeker standing in the scene.
const char* const kMaker = R"({"name": "Maker", "components": [{"type": "Probe", "label": "m", "other": {"prefab": "prefabs/Seeker.json"}}]})";

// Puts the Seeker template in place before each test and builds scenes from a Keeper and the
// Maker. The tests vary what the Keeper has, so the same template paths resolve fully, in part or
// not at all.
class TemplateSceneLinksTest : public ContentFolderFixture {
protected:
    void SetUp() override {
        ContentFolderFixture::SetUp();
        Write("prefabs/Seeker.json", kSeeker);
    }
    // `keeper` must be one whole JSON object without a trailing comma, because the comma before
    // the Maker is added here.
    void LoadWith(const std::string& keeper) { LoadScene(R"({"objects": [)" + keeper + ", " + kMaker + "]}"); }
    // Looks /Maker up at each call, so a scene must be loaded and its Maker still there. The
    // result is the template, not an object of the scene.
    const GameObject& Seeker() { return *Get<Probe>("/Maker").other; }
};

TEST_F(TemplateSceneLinksTest, ACopyPointsTheTemplatesAbsolutePathsAtItsOwnScenesObjects) {
    LoadWith(R"({"name": "Keeper", "components": [{"type": "Probe", "label": "k"}], "children": [{"name": "Hand"}]})");
    EXPECT_FALSE(Seeker().FindComponent<Probe>()->other) << "the template itself names no scene's object";

    GameObject& copy = engine::Object::Instantiate(Seeker());
    const Probe& probe = *copy.FindComponent<Probe>();
    // The field's type decides what "/Keeper" yields: the object itself for `other`, its Probe for
    // `peer`.
    EXPECT_EQ(probe.other.tryGet(), &Find("/Keeper"));
    EXPECT_EQ(probe.peer.tryGet(), &Get<Probe>("/Keeper"));
    ASSERT_EQ(probe.others.size(), 2u);
    // "Eye" has no leading slash, so it is read from the template's root and follows the copy to
    // the copy's own child.
    EXPECT_EQ(probe.others[0].tryGet(), &copy.transform().Find("Eye")->gameObject()) << "inside the copy, as before";
    EXPECT_EQ(probe.others[1].tryGet(), &Find("/Keeper/Hand"));
    // Drops the Awake and OnEnable entries of the load and the copy, so that only the press can
    // fill the journal.
    Journal().clear();
    copy.FindComponent<engine::Button>()->Press();
    // The label tells the two probes apart: "k" is the Keeper's, while the copy's own Probe would
    // have written "s.Ping".
    EXPECT_EQ(Journal(), std::vector<std::string>{"k.Ping"});

    GameObject& held = engine::Object::Instantiate(Seeker(), Find("/Keeper/Hand").transform());
    EXPECT_EQ(held.FindComponent<Probe>()->peer.tryGet(), &Get<Probe>("/Keeper")) << "a copy made under a parent";
    EXPECT_EQ(CountLogContaining("stays absent", LogLevel::Error), 0);
}

TEST_F(TemplateSceneLinksTest, WhatTheSceneLacksIsLoggedAndLeftAbsentAndTheGameGoesOn) {
    LoadWith(R"({"name": "Keeper"})");  // no Probe, no Hand
    // The count of three errors below has to come from this one copy alone.
    ClearLog();
    GameObject& copy = engine::Object::Instantiate(Seeker());
    const Probe& probe = *copy.FindComponent<Probe>();
    EXPECT_EQ(probe.other.tryGet(), &Find("/Keeper"));
    EXPECT_FALSE(probe.peer);
    // A failed lookup keeps its place in the list, so index 0 is still Eye and index 1 is the
    // absent Hand.
    EXPECT_FALSE(probe.others[1]);
    EXPECT_TRUE(probe.others[0]);
    const std::string tail = " in scene \"test-scene\" (prefabs/Seeker.json); the reference stays absent";
    // The Keeper exists but has no Probe, so the message names the missing component; for Hand,
    // the object itself is missing. Each message starts with the field's place inside the
    // template.
    EXPECT_EQ(CountLog("/Seeker/Probe.peer: no Probe on \"/Keeper\"" + tail), 1) << ::testing::PrintToString(LogTexts(LogLevel::Error));
    EXPECT_EQ(CountLog("/Seeker/Probe.others: no object at \"/Keeper/Hand\"" + tail), 1);
    EXPECT_EQ(CountLog("/Seeker/Button.onClick: no Probe on \"/Keeper\"" + tail), 1);
    // Four paths lead out of the template. `other` finds the Keeper, which leaves `peer`, the
    // second list entry and the button's target.
    EXPECT_EQ(LogTexts(LogLevel::Error).size(), 3u);
    Journal().clear();
    // The button's only call has no target, so the press must pass without an entry and without an
    // exception.
    copy.FindComponent<engine::Button>()->Press();
    EXPECT_TRUE(Journal().empty());
    Step(2);
}

TEST_F(TemplateSceneLinksTest, APooledCopyTakenAgainLooksItsPathsUpAgain) {
    // Replaces the template before the scene is loaded. With a capacity of 1, the destroyed copy
    // waits and is the one handed out next.
    Write("prefabs/Seeker.json", R"({"name": "Seeker", "components": [{"type": "ObjectPool", "capacity": 1},
                                     {"type": "Probe", "label": "s", "other": "/Keeper"}]})");
    LoadWith(R"({"name": "Keeper"})");
    GameObject& first = engine::Object::Instantiate(Seeker());
    Probe& probe = *first.FindComponent<Probe>();
    EXPECT_EQ(probe.other.tryGet(), &Find("/Keeper"));
    // A value set in play must not reach the next use: if it did, `other` would still point at the
    // Maker after the copy is taken again.
    probe.other = Find("/Maker");  // changed in play

    engine::Object::Destroy(first);
    engine::Object::Destroy(Find("/Keeper"));
    // Removal takes effect at the end of a frame, so without this step the copy would not be
    // waiting yet and the Keeper would still be found.
    Step();
    ClearLog();
    GameObject& second = engine::Object::Instantiate(Seeker());
    // `probe` belongs to the first copy, so the checks below mean something only if the same
    // object came back.
    ASSERT_EQ(&second, &first) << "the waiting copy";
    EXPECT_FALSE(probe.other) << "the scene has no Keeper now";
    EXPECT_EQ(CountLogContaining("/Seeker/Probe.other: no object at \"/Keeper\"", LogLevel::Error), 1);

    engine::Object::Destroy(second);
    // A new object at the old path. Finding it shows that the path is looked up afresh and that an
    // earlier failure is not remembered.
    GameObject& keeper = engine().activeScene().CreateObject("Keeper");
    Step();
    ASSERT_EQ(&engine::Object::Instantiate(Seeker()), &first);
    EXPECT_EQ(probe.other.tryGet(), &keeper);
}

TEST_F(TemplateSceneLinksTest, AMalformedPathInATemplateIsRefusedAtLoadAndByValidate) {
    // Gives each round its own file and template name, so messages about earlier rounds' files
    // can't match this round's `expected`.
    int n = 0;
    // A path with no name at all, one with an empty last name and one with an empty name in the
    // middle.
    for (const char* path : {"/", "/Keeper/", "/Keeper//Hand"}) {
        const std::string name = "Bad" + std::to_string(n++);
        Write("prefabs/" + name + ".json", R"({"name": ")" + name + R"(", "components": [{"type": "Probe", "other": ")" + path + "\"}]}");
        const std::string expected = "prefabs/" + name + ".json: /" + name + "/Probe.other: malformed object path \"" + path +
                                     "\" (a scene object is \"/Root/Child\")";
        const auto errors = ErrorsOf(R"({"objects": [{"name": "M", "components": [{"type": "Probe", "other": {"prefab": "prefabs/)" +
                                         name + R"(.json"}}]}]})",
                                     name);
        ASSERT_FALSE(errors.empty()) << path;
        EXPECT_EQ(errors[0], expected);
        const auto all = engine().content().ValidateAll();
        EXPECT_EQ(std::count(all.begin(), all.end(), expected), 1) << path;
    }
    // A well-formed path names nothing yet, so a template checked alone is fine with it.
    Write("prefabs/Fine.json", R"({"name": "Fine", "components": [{"type": "Probe", "other": "/Nowhere/Yet"}]})");
    const auto all = engine().content().ValidateAll();
    // Looks only for messages about Fine, since the Bad templates written above are still in the
    // folder and still report errors.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& e) { return e.find("Fine") != std::string::npos; }), 0);
}

}  // namespace
}  // namespace courier::test
