/*
 * Writes small content files, has the engine build scenes from them and compares the outcome:
 * error lines for faulty descriptions, component values and object state for good ones. Faulty
 * scenes mostly go through ErrorsOf, which builds into a scratch scene and returns the collected
 * lines, while good ones are loaded into the engine and looked up by object path. The error text
 * itself is checked, so a change of wording, path format or order in the loader shows up here. The
 * last two cases follow a scene switch from frame to frame.
 */
#include <algorithm>

#include "../core/Probe.h"
#include "engine/content/Content.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "tests/engine/content/ContentFolderFixture.h"

namespace courier::test {
namespace {

// GoogleTest makes a new fixture object for each case, so every case starts with its own folder
// and engine, and the files it writes are gone before the next one.
class ContentTest : public ContentFolderFixture {};

// Each scene holds one mistake and must give one error, compared in full. List entries are counted
// from zero, so a bad second entry is reported as others[1]. A reference has two ways to fail: no
// object at the path, or an object there without the wanted component, as with /P2. A plain number
// in place of a struct, as in "reach": 3, is reported as an unknown field.
TEST_F(ContentTest, ContentMistakesAreReportedWithFileObjectPathComponentAndField) {
    // The error column leaves out the file name, which depends on the row's number; the loop puts
    // it in front.
    struct Case {
        const char* scene;
        const char* error;
    } cases[] = {
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "labl": "x"}]}]})",
         "/P/Probe.labl: unknown field"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": 3}]}]})",
         "/P/Probe.label: expected a string, got 3"},
        {R"({"objects": [{"name": "P", "children": [{"name": "Q", "components": [{"type": "Probe", "other": "/Nowhere"}]}]}]})",
         "/P/Q/Probe.other: no object at \"/Nowhere\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "peer": "/P2"}]}, {"name": "P2"}]})",
         "/P/Probe.peer: no Probe on \"/P2\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Nope"}]}]})", "/P/Nope: unknown component type"},
        {R"({"objects": [{"name": "P", "tag": "Boss"}]})", "/P.tag: unknown tag \"Boss\""},
        {R"({"objects": [{"name": "P", "layer": "Sky"}]})", "/P.layer: unknown layer \"Sky\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "label": "forbidden"}]}]})",
         "/P/Probe: label may not be \"forbidden\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "others": ["/P", null]}]}]})",
         "/P/Probe.others[1]: missing reference in a list"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "others": ["/P", "/Gone"]}]}]})",
         "/P/Probe.others[1]: no object at \"/Gone\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "reach": {"rnge": 2}}]}]})",
         "/P/Probe.reach.rnge: unknown field"},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "reach": {"steps": [1, "two"]}}]}]})",
         "/P/Probe.reach.steps[1]: expected an integer, got \"two\""},
        {R"({"objects": [{"name": "P", "components": [{"type": "Probe", "reach": 3}]}]})",
         "/P/Probe.reach: unknown field"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Rows become Bad0, Bad1 and so on. The name must differ from row to row, or a later row
        // would meet the content already read for an earlier one.
        const std::string name = "Bad" + std::to_string(n++);
        auto errors = ErrorsOf(c.scene, name);
        // Stops before errors[0] is read from an empty list, and also proves that one mistake
        // doesn't set off further errors.
        ASSERT_EQ(errors.size(), 1u) << c.scene;
        EXPECT_EQ(errors[0], "scenes/" + name + ".json: " + std::string(c.error));
    }
}

// Each of these once escaped the builder as an exception, overflowed the stack or was taken.
TEST_F(ContentTest, MalformedDescriptionsInstancesAndValuesAreRefusedWithWhereAndWhy) {
    // In overrides the key "" means the root of the template and other keys name objects below it.
    // This template has only an Eye there, so the key "Nose" finds nothing.
    Write("prefabs/Unit.json", R"({"name": "Unit", "components": [{"type": "Probe"}], "children": [{"name": "Eye"}]})");
    // A piece of JSON without braces, spliced into the rows so that each one adds only its faulty
    // part to a valid instance.
    const std::string unit = R"("prefab": "prefabs/Unit.json", "name": "U")";
    // The brackets balance, so depth is the only fault: 100000 levels against a limit of 64.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The numeric rows sit just past what their types hold. 4294967297 is 2^32 + 1 and would wrap
    // to 1 in 32 bits; 4294967304 is 2^32 + 8 and would wrap to 8, the index of Ground in the
    // fixture's project, so a wrapped layer would pass as a valid one. 1e39 lies above the largest
    // float, about 3.4e38.
    struct Case {
        std::string scene;
        const char* error;  // a part of one of the errors
    } cases[] = {
        {R"({"objects": [{"name": 1}]})", ": /GameObject.name: expected a name"},
        {R"({"objects": [{"name": "P", "__relativeRoot": "yes"}]})", ": /P.__relativeRoot: expected true or false"},
        {R"({"objects": [{"name": "B", "components": [{"type": "Button", "onClick": [{"target": "/B", "method": "SetActive", "component": 5}]}]}]})",
         ": /B/Button.onClick[0].component: expected a component type name"},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": 5}}]})", ": /U.overrides[\"\"]: expected {\"key\": value}"},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"components": [1, 2]}}}]})",
         ": /U.overrides[\"\"].components: expected {\"Type\": {\"field\": value}}"},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"components": {"Probe[x]": {}}}}}]})",
         ": /U.overrides[\"\"].components.Probe[x]: expected \"Type\" or \"Type[n]\""},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"components": {"Probe[99999999999999999999]": {}}}}}]})",
         ".components.Probe[99999999999999999999]: expected \"Type\" or \"Type[n]\""},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"components": {"Probe": 3}}}}]})",
         ".components.Probe: expected \"Type\" or \"Type[n]\""},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"addChildren": [1]}, "Nose": {"active": false}}}]})",
         ": /U.overrides[\"Nose\"]: no object \"Nose\" in template \"prefabs/Unit.json\""},
        {R"({"objects": [{)" + unit + R"(, "overrides": {"": {"addChildren": {"Ear": {}}}}}]})",
         ": /U.overrides[\"\"].addChildren: expected a list"},
        {R"({"objects": [{)" + unit + R"(, "addComponents": 7}]})", ": /U.addComponents: expected a list"},
        {R"({"objects": [{"name": "P", "position": )" + deep + "}]}", ": lists and objects nest deeper than 64 levels"},
        // Code indexes tables with enum values, and a number past an int once wrapped round.
        {R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "kind": 7}]}]})",
         ": /S/AudioSource.kind: unknown value 7 (one of: Effect, Music)"},
        {R"({"objects": [{"name": "C", "components": [{"type": "Canvas", "sortingOrder": 4294967297}]}]})",
         ": /C/Canvas.sortingOrder: expected an integer, got 4294967297"},
        {R"({"objects": [{"name": "L", "layer": 4294967304}]})", ": /L.layer: unknown layer 4294967304"},
        // A number past the float range once read as infinity.
        {R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "volume": 1e39}]}]})",
         ": /S/AudioSource.volume: expected a number within the float range"},
        {R"({"objects": [{"name": "P", "position": [1e39, 0, 0]}]})", ": /P.position: expected [x, y, z]"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string name = "Malformed" + std::to_string(n++);
        const auto errors = ErrorsOf(c.scene, name);
        // A row passes when a single error both starts with the scene's file name and contains the
        // expected part. Other errors may stand beside it, since a row can hold more than one
        // mistake, as the one with "Nose" does.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.rfind("scenes/" + name + ".json", 0) == 0 && e.find(c.error) != std::string::npos;
        });
        // Only the first 200 characters are printed, because the deeply nested row is over 200000
        // characters long.
        EXPECT_TRUE(found) << c.scene.substr(0, 200) << "\n  first error: " << (errors.empty() ? "(none)" : errors[0]);
    }
}

TEST_F(ContentTest, AStructHeldByAComponentTakesItsMembersFromANestedObject) {
    // The valid counterpart of the faulty "reach" rows above: a float and a list of integers
    // inside a nested object. 2.5 has an exact binary form, so it can be compared without a
    // tolerance.
    Write("scenes/Nested.json",
          R"({"objects": [{"name": "P", "components": [{"type": "Probe", "reach": {"range": 2.5, "steps": [3, 4]}}]}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Nested"));
    const Probe& p = Get<Probe>("/P");
    EXPECT_EQ(p.reach.range, 2.5f);
    EXPECT_EQ(p.reach.steps, (std::vector<int>{3, 4}));
}

TEST_F(ContentTest, ALayerMaskIsEverythingNothingAListOrEverythingButAList) {
    LoadScene(R"({"objects": [
        {"name": "All", "components": [{"type": "Camera", "cullingMask": "Everything"}]},
        {"name": "None", "components": [{"type": "Camera", "cullingMask": "Nothing"}]},
        {"name": "Listed", "components": [{"type": "Camera", "cullingMask": ["Ground"]}]},
        {"name": "AllBut", "components": [{"type": "Camera", "cullingMask": {"everythingBut": ["Ground"]}}]}]})");
    // Looked up by name, so the case doesn't depend on where the project puts Ground in its list.
    const int ground = engine::LayerMask::NameToLayer("Ground");
    struct Case {
        const char* path;
        bool ground, other;  // layer 0 and a layer no one has named yet
    } cases[] = {{"/All", true, true}, {"/None", false, false}, {"/Listed", true, false}, {"/AllBut", false, true}};
    for (const Case& c : cases) {
        const engine::LayerMask mask = Get<engine::Camera>(c.path).cullingMask;
        EXPECT_EQ(mask.Contains(ground), c.ground) << c.path;
        // The project lists nine layers, so 20 has no name. "Everything" and "everythingBut" must
        // include such layers too, while a list holds just the layers it names.
        EXPECT_EQ(mask.Contains(20), c.other) << c.path;
    }
    // A single name without brackets is refused; it isn't taken as a list of one.
    const auto errors = ErrorsOf(R"({"objects": [{"name": "C", "components": [{"type": "Camera", "cullingMask": {"everythingBut": "Ground"}}]}]})", "BadMask");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/C/Camera.cullingMask: expected a list of layer names"), std::string::npos) << errors[0];
}

TEST_F(ContentTest, ValidateReportsEveryErrorOfEveryScene) {
    // Two unknown fields in one component. Scenes A and B from the fixture are validated as well
    // and add no errors, so a total of 2 shows that checking goes on after the first mistake.
    Write("scenes/C.json", R"({"objects": [{"name": "X", "components": [{"type": "Probe", "a": 1, "b": 2}]}]})");
    auto errors = engine().content().ValidateAll();
    EXPECT_EQ(errors.size(), 2u);
}

// The game run builds only the scene, so a mistake in a template once named the scene.
TEST_F(ContentTest, AMistakeInsideATemplateNamesTheTemplateFileAndTheInstance) {
    // The template carries two kinds of mistake, an unknown field and a reference that leads
    // nowhere, and each instance of it must report both.
    Write("prefabs/Crate.json", R"({"name": "Crate", "children": [{"name": "Lid",
                                   "components": [{"type": "Probe", "labl": "x", "other": "Nowhere"}]}]})");
    // A template that contains another one, so that the error has to name two instances, one
    // inside the other.
    Write("prefabs/Stack.json", R"({"name": "Stack", "children": [{"prefab": "prefabs/Crate.json", "name": "Top"}]})");
    const auto errors = ErrorsOf(R"({"objects": [{"name": "Shelf", "children": [{"prefab": "prefabs/Crate.json", "name": "C1"}]},
                                                 {"prefab": "prefabs/Stack.json", "name": "S"},
                                                 {"name": "Loose", "components": [{"type": "Probe", "labl": "y"}]}]})",
                                 "Store");
    // The order counts. All unknown fields come first, even that of Loose, the last object, and
    // the broken references follow, since a path can be judged only once every object exists. Each
    // line starts with the file that holds the mistake and works outwards through the instances to
    // the scene, while the object path runs from the scene's root.
    const std::vector<std::string> expected = {
        "prefabs/Crate.json (instance /Shelf/C1 in scenes/Store.json): /Shelf/C1/Lid/Probe.labl: unknown field",
        "prefabs/Crate.json (instance /S/Top in prefabs/Stack.json (instance /S in scenes/Store.json)): "
        "/S/Top/Lid/Probe.labl: unknown field",
        "scenes/Store.json: /Loose/Probe.labl: unknown field",
        "prefabs/Crate.json (instance /Shelf/C1 in scenes/Store.json): /Shelf/C1/Lid/Probe.other: no object at \"Nowhere\"",
        "prefabs/Crate.json (instance /S/Top in prefabs/Stack.json (instance /S in scenes/Store.json)): "
        "/S/Top/Lid/Probe.other: no object at \"Nowhere\"",
    };
    EXPECT_EQ(errors, expected);
}

// File checks never throw (a 300-byte name once aborted the game), and the real place of
// a file decides, not its path text: a link out of the content folder is refused.
TEST_F(ContentTest, ContentFilesAreCheckedWithoutThrowingAndLinksMayNotLeaveTheFolder) {
    // Common file systems allow 255 bytes in a name, so asking about this one gives an error from
    // the system and not a plain "not found". The answer must still be false.
    EXPECT_FALSE(engine().content().SceneExists(std::string(300, 'a')));
    engine::Scene scratch("scratch", false);
    engine::LoadErrors errors;
    EXPECT_FALSE(engine().content().BuildScene(std::string(300, 'a'), scratch, errors));
    ASSERT_EQ(errors.size(), 1u);

    const auto outside = MakeTempDir("outside");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(outside / "scene.json") << R"({"objects": [{"name": "Stranger"}]})";
    std::ofstream(outside / "unit.json") << R"({"name": "Stranger"})";
    // Three kinds of link: a folder link and a file link that lead outside, and a file link whose
    // target stays within the content folder.
    std::filesystem::create_directory_symlink(outside, content_ / "prefabs-elsewhere");
    std::filesystem::create_symlink(outside / "scene.json", content_ / "scenes" / "Out.json");
    std::filesystem::create_symlink(content_ / "scenes" / "B.json", content_ / "scenes" / "Alias.json");
    EXPECT_FALSE(engine().content().SceneExists("Out"));
    EXPECT_TRUE(engine().content().SceneExists("Alias")) << "a link that stays inside is fine";
    // The scene file itself is an ordinary one inside the folder; only the template it names is
    // reached through the link.
    const auto refused = ErrorsOf(R"({"objects": [{"prefab": "prefabs-elsewhere/unit.json", "name": "U"}]})", "Linked");
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused[0].find("cannot read template \"prefabs-elsewhere/unit.json\""), std::string::npos) << refused[0];
    // The list still holds the error for the long name, which would spoil the count below.
    errors.clear();
    EXPECT_EQ(engine().content().ReadJson("prefabs-elsewhere/unit.json", errors), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "prefabs-elsewhere/unit.json: cannot read the file (it leads outside the content folder)");
    // TearDown removes only the content folder. Removing a tree deletes links without following
    // them, so the order of the two removals doesn't matter.
    std::filesystem::remove_all(outside);
}

TEST_F(ContentTest, TemplateInstancesTakeOverridesAndResolveRelativePathsInsideTheInstance) {
    // The path "Eye" has no leading slash, so it is looked up within each instance and not from
    // the scene's root.
    Write("prefabs/Unit.json", R"({"name": "Unit", "components": [{"type": "Probe", "label": "u", "other": "Eye"}],
                                  "children": [{"name": "Eye"}]})");
    LoadScene(R"({"objects": [{"prefab": "prefabs/Unit.json", "name": "Left", "position": [1, 0, 0],
                               "overrides": {"": {"components": {"Probe": {"label": "left"}}}, "Eye": {"active": false}}},
                              {"prefab": "prefabs/Unit.json", "name": "Right"}]})");
    auto& left = Get<Probe>("/Left");
    EXPECT_EQ(left.label, "left");
    // Compares addresses, so it proves that Left refers to its own Eye and not to the template's
    // or Right's. The reference holds although the override switches that Eye off.
    EXPECT_EQ(left.other.tryGet(), &Find("/Left/Eye"));
    EXPECT_FALSE(Find("/Left/Eye").activeSelf());
    EXPECT_EQ(Get<Probe>("/Right").other.tryGet(), &Find("/Right/Eye"));
    EXPECT_EQ(Find("/Left").transform().position(), glm::vec3(1, 0, 0));
}

TEST_F(ContentTest, AnAsynchronousLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    ASSERT_TRUE(engine().LoadSceneNow("A"));
    auto op = engine::SceneManager::LoadSceneAsync("B");
    // Set before the first Step, so that no frame can pass in which the scene might already
    // switch.
    op->allowSceneActivation = false;
    // Frames go by with activation held back: progress stays at 0.9, the operation isn't done and
    // A remains the active scene.
    Step(3);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    op->allowSceneActivation = true;
    // One frame is enough for the switch once it is allowed.
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "B");
    // Arrived exists only in B and Loader only in A, so together they show that the new scene
    // replaced the old one and wasn't added to it.
    EXPECT_TRUE(engine::GameObject::Find("Arrived"));
    EXPECT_FALSE(engine::GameObject::Find("Loader"));
}

TEST_F(ContentTest, LoadingAnUnknownSceneFailsWithAnErrorAndKeepsTheActiveOne) {
    ASSERT_TRUE(engine().LoadSceneNow("A"));
    auto op = engine::SceneManager::LoadSceneAsync("Nowhere");
    // The failure is known as soon as the call returns, before any frame runs; the Step after it
    // shows that no switch follows later.
    EXPECT_TRUE(op->failed());
    Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "A");
    EXPECT_EQ(CountLogContaining("Scene 'Nowhere' couldn't be loaded", engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace courier::test
