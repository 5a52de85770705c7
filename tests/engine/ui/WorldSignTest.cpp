// World signs: sprites drawn in the 3D view from their shapes, sliced boxes, the order of
// near and far signs and of a group's parts, facing the camera, and sprite file mistakes.
#include <algorithm>
#include <string>
#include <vector>

#include "../render/RenderFixture.h"
#include "../render/TempContent.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/ui/SpriteRenderer.h"

namespace courier::test {
namespace {


// A camera at the origin looking along +z over a blue sky, and `objects`: signs with the
// game's bubble background (near white) and angry face (orange) sprites.
std::string Scene(const std::string& objects) {
    // The comma is added just when there are objects, as JSON allows none at the end of a list.
    // Callers pass one or more objects separated by commas, without a comma at either end.
    return R"({"objects": [
        {"name": "Sky", "components": [{"type": "RenderEnvironment", "skyColor": "#0000FF"}]},
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]})" +
           (objects.empty() ? "" : ",\n" + objects) + "]}";
}

// Judges drawn frames by counting or probing pixels of a known colour, not by comparing whole
// pictures, so small differences at the edges don't matter.
class WorldSignTest : public RenderFixture {
protected:
    // Takes a plain function pointer, which is why White and Orange are static. The frame is
    // fetched once and kept, and each match adds 1 to the count.
    int Count(bool (*match)(Rgb)) {
        const engine::Picture frame = LastFrame();
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) n += match(At(frame, x, y));
        return n;
    }
    // The blue sky fails this on red and green, so a white count holds no background pixels.
    static bool White(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }
    // The limits on green and blue keep near white out, so no pixel can match both Orange and
    // White.
    static bool Orange(Rgb c) { return c.r > 200 && c.g > 70 && c.g < 130 && c.b < 90; }
};

TEST_F(WorldSignTest, ASlicedBoxIsDrawnAtItsSizeWhereItsObjectIsAndNotBehindTheEye) {
    COURIER_START_DRAWING();
    LoadScene(Scene(R"({"name": "Sign", "position": [0, 0, 5], "components": [
        {"type": "SpriteRenderer", "sprite": "assets/sprites/BubbleBackground.json", "drawMode": "Sliced", "size": [1, 1]}]})"));
    Step();
    const int small = Count(White);
    EXPECT_GT(small, 50);
    EXPECT_TRUE(White(At(LastFrame(), kWidth / 2, kHeight / 2)));
    // A corner pixel must not be white, or the box would be filling the view and the size
    // comparison below would mean nothing.
    EXPECT_FALSE(White(At(LastFrame(), 2, 2)));
    Get<engine::SpriteRenderer>("/Sign").size = {2, 1};
    Step();
    // Twice the width should give about twice the pixels; asking for more than one and a half
    // times leaves room for the edges.
    EXPECT_GT(Count(White), small * 3 / 2);  // wider, the same height
    // The camera sits at the origin looking along +z, so z -5 is behind it. A projection that
    // ignored the sign of the depth would still draw the box.
    Find("/Sign").transform().SetPosition({0, 0, -5});
    Step();
    EXPECT_EQ(Count(White), 0);
}

TEST_F(WorldSignTest, NearSignsCoverFarOnesAndAGroupsPartsKeepTheirOrder) {
    COURIER_START_DRAWING();
    // The near white box comes later in the file than the far face, and earlier:
    // either way it covers the face. In the group, the face's higher order puts it on top.
    for (bool nearFirst : {false, true}) {
        // Names the failing order in the message, as both rounds run the same check.
        SCOPED_TRACE(nearFirst);
        const std::string nearBox = R"({"name": "Near", "position": [0, 0, 4], "components": [
            {"type": "SpriteRenderer", "sprite": "assets/sprites/BubbleBackground.json", "drawMode": "Sliced", "size": [1, 1]}]})";
        const std::string farDisc = R"({"name": "Far", "position": [0, 0, 8], "components": [
            {"type": "SpriteRenderer", "sprite": "assets/sprites/Angry.json"}]})";
        LoadScene(Scene(nearFirst ? nearBox + ",\n" + farDisc : farDisc + ",\n" + nearBox));
        Step();
        EXPECT_TRUE(White(At(LastFrame(), kWidth / 2, kHeight / 2)));
    }
    // The icon ends up at z 5.5 and the background at 4.5, so by distance the background would
    // cover the icon. Inside the SortingGroup the icon's sortingOrder of 1 decides instead, and
    // the centre pixel is orange.
    LoadScene(Scene(R"({"name": "Bubble", "position": [0, 0, 5], "components": [{"type": "SortingGroup"}], "children": [
        {"name": "Icon", "position": [0, 0, 0.5], "components": [{"type": "SpriteRenderer", "sprite": "assets/sprites/Angry.json", "sortingOrder": 1}]},
        {"name": "Background", "position": [0, 0, -0.5], "components": [
            {"type": "SpriteRenderer", "sprite": "assets/sprites/BubbleBackground.json", "drawMode": "Sliced", "size": [2, 2]}]}]})"));
    Step();
    EXPECT_TRUE(Orange(At(LastFrame(), kWidth / 2, kHeight / 2)));
}

TEST_F(WorldSignTest, AWallHidesASignBehindItButABodyPassingInFrontDoesNot) {
    COURIER_START_DRAWING();
    // Colliders without meshes: only the sign itself could show.
    struct Case {
        // The text of the object placed between camera and sign; it also labels the case in
        // failure messages.
        const char* between;
        bool shown;
    } cases[] = {
        {R"({"name": "Wall", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]}]})", false},
        {R"({"name": "Crate", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2]},
            {"type": "Rigidbody", "isKinematic": true}]})", true},
        {R"({"name": "Mist", "position": [0, 0, 3], "components": [{"type": "BoxCollider", "size": [4, 4, 0.2], "isTrigger": true}]})", true},
        {R"({"name": "Post", "position": [0, 0, 4.9], "components": [{"type": "BoxCollider", "size": [0.2, 0.2, 0.2]}]})", true},
    };
    // Wall, Crate and Mist have the same box at z 3, so just the Rigidbody or the trigger flag
    // makes the difference: the plain collider hides the sign, the other two don't. Post is a
    // plain collider too, but it spans z 4.8 to 5.0 and so reaches the sign's own plane; something
    // that close must not hide it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.between);
        LoadScene(Scene(std::string(c.between) + R"(, {"name": "Sign", "position": [0, 0, 5], "components": [
            {"type": "SpriteRenderer", "sprite": "assets/sprites/BubbleBackground.json", "drawMode": "Sliced", "size": [1, 1]}]})"));
        Step();
        // More than 50 white pixels counts as shown, the same limit as for the 1 x 1 box at this
        // distance in the first test.
        EXPECT_EQ(Count(White) > 50, c.shown);
    }
}

class SignContentTest : public SceneFixture {};

// The sign starts turned by 90 degrees and must end with the camera's own rotation. It lies
// parallel to the view instead of pointing at the camera's position.
TEST_F(SignContentTest, ASignFacesTheMainCameraAfterTheFramesUpdates) {
    LoadScene(R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "rotation": [10, 30, 0], "components": [{"type": "Camera"}]},
        {"name": "Sign", "position": [0, 0, 5], "rotation": [0, 90, 0], "components": [{"type": "FaceCamera"}]}]})");
    Step();
    const glm::quat cam = Find("/Camera").transform().rotation(), sign = Find("/Sign").transform().rotation();
    // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 when
    // both match; abs accepts either.
    EXPECT_NEAR(std::abs(glm::dot(cam, sign)), 1.0f, 1e-5f);
}

TEST_F(SignContentTest, SpriteFileMistakesAreLoadErrorsWithTheirPlace) {
    TempContent content("sprites");
    // One mistake per file, so each expected message can be traced to its cause: an unknown shape,
    // a misspelt key, a zero width, and a polygon with two points.
    content.Write("assets/sprites/Kind.json", R"({"type": "Sprite", "shapes": [{"shape": "Star"}]})");
    content.Write("assets/sprites/Key.json", R"({"type": "Sprite", "shapes": [{"shape": "Circle", "radios": 1}]})");
    content.Write("assets/sprites/Size.json", R"({"type": "Sprite", "size": [0, 1]})");
    content.Write("assets/sprites/Polygon.json", R"({"type": "Sprite", "shapes": [{"shape": "Polygon", "points": [[0, 0], [1, 1]]}]})");
    // The files are written before the engine starts on this folder.
    StartEngine(content.dir());
    // Validation goes on after a bad file and gathers the mistakes, so one call has to return the
    // messages for all four.
    const std::vector<std::string> errors = engine().content().ValidateAll().lines();
    const std::vector<std::string> expected = {
        "assets/sprites/Kind.json: /Sprite.shapes[0].shape: expected Rect, Circle, Arc, Polygon or RoundedBox",
        "assets/sprites/Key.json: /Sprite.shapes[0].radios: unknown key",
        "assets/sprites/Size.json: /Sprite.size: expected two sizes above 0",
        "assets/sprites/Polygon.json: /Sprite.shapes[0].points: wrong value"};
    // Looks for each message separately, so their order and any further errors don't matter; a
    // failure prints the full list.
    for (const std::string& e : expected)
        EXPECT_NE(std::find(errors.begin(), errors.end(), e), errors.end()) << e << "\n" << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace courier::test
