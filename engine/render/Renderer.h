#pragma once
// The OpenGL renderer: draws the enabled MeshRenderers as views see them, with the
// directional lights, a shadow map, fog and MSAA, into a scene buffer at the render
// scale; copies that to the frame with the post-processing effect; draws screen-space UI
// on top; and shows the frame in the window. It needs a current GL 3.3 context (Window)
// and is driven by the RenderSystem.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/LayerMask.h"
#include "engine/render/GlObjects.h"
#include "engine/render/Primitives.h"
#include "engine/render/TextLayout.h"

namespace engine {

class RenderTexture;
struct Picture;

// What one frame is drawn with (from the quality level).
struct FrameQuality {
    float renderScale = 1.0f;  // scene buffer size / window size
    int msaa = 4;              // samples per pixel; 1: none
    bool shadows = true;
    float shadowDistance = 40.0f;  // units of the view ahead of the camera that the shadow map covers
    int shadowResolution = 1024;   // pixels
};

// A picture target of its own (a camera's render texture).
class RenderTarget {
public:
    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    // The GL texture holding its last picture.
    GLuint texture() const { return target_.texture(); }

private:
    friend class Renderer;
    GlTarget target_;
};

// One camera's view of the scene.
struct RenderView {
    glm::mat4 view{1.0f};        // world to eye (Camera::worldToCameraMatrix)
    glm::mat4 projection{1.0f};  // eye to GL clip space (Camera::projectionMatrix)
    glm::vec3 position{0.0f};    // world position of the eye (fog, shadows)
    glm::vec3 forward{0, 0, 1};  // world direction the eye looks in (shadows)
    LayerMask cullingMask = LayerMask::Everything();
    glm::vec4 viewport{0, 0, 1, 1};  // x, y (from the bottom-left), width, height: fractions of the target
    bool clear = true;
    glm::vec4 clearColor{0, 0, 0, 1};
    RenderTarget* target = nullptr;  // null: the screen
};

// The post-processing effect of the frame, already weighted (identity by default).
struct PostEffect {
    glm::vec3 tint{1.0f};
    float saturation = 1.0f;  // 0 grey, 1 as it is
    float vignette = 0.0f;    // 0 none, 1 full at the corners
    float vignetteSmoothness = 0.4f;
    glm::vec3 vignetteColor{0.0f};
};

class Renderer {
public:
    // Builds the programs and buffers in the current context; null (with the reason) when
    // the driver cannot.
    static std::unique_ptr<Renderer> Create(std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Starts a frame: sizes the buffers for the window and takes the renderers' placements.
    void BeginFrame(glm::ivec2 windowSize, const FrameQuality& quality);
    // Draws the shadow map from the first shadow-casting light, around this view; objects
    // outside the view's culling mask cast no shadow.
    void RenderShadows(const RenderView& mainView);
    // Draws the scene into the view's target (the screen: the scene buffer).
    void DrawScene(const RenderView& view);
    // Fills the scene buffer with one colour (a frame that no camera draws).
    void ClearScene(glm::vec4 color);
    // Copies the scene buffer into the frame with the effect. After this, only UI.
    void ComposeScene(const PostEffect& effect);

    // Screen-space UI, in pixels from the frame's top-left, drawn in call order.
    // A quad by its corners (top-left, top-right, bottom-right, bottom-left); `texture` 0
    // is plain colour; uv (u0, v0, u1, v1) maps the texture (v0 at the top).
    void DrawUiQuad(const glm::vec2 corners[4], glm::vec4 color, GLuint texture = 0,
                    glm::vec4 uv = {0.0f, 1.0f, 1.0f, 0.0f});
    void DrawUiRect(glm::vec2 topLeft, glm::vec2 size, glm::vec4 color, GLuint texture = 0,
                    glm::vec4 uv = {0.0f, 1.0f, 1.0f, 0.0f});
    // Rich text laid out with `style` (pixels), its block's top-left at `origin`, the block's
    // x and y axes along `xAxis`, `yAxis` (unit vectors unless scaled or turned).
    TextMetrics DrawText(std::string_view text, const TextStyle& style, glm::vec2 origin,
                         glm::vec2 xAxis = {1, 0}, glm::vec2 yAxis = {0, 1});
    // One glyph of the font atlas on the quad given by its corners, as DrawUiQuad.
    void DrawGlyph(const glm::vec2 corners[4], const Glyph& glyph, glm::vec4 color, bool bold);
    // Draws the queued UI and shows the frame in the window's framebuffer.
    void EndFrame();

    // A picture target of its own size (lives as long as the renderer).
    RenderTarget& CreateTarget(int width, int height);
    // The target that stands for a render texture, made (or resized) to its size.
    RenderTarget& TargetFor(const RenderTexture& texture);
    // The last finished frame (window size), top row first. Without a kept copy it reads
    // the window's own buffer, which holds the frame only until the window shows it.
    bool ReadFrame(Picture& out) const;
    // Keeps a copy of each finished frame that stays readable after the window shows it
    // (on by default). Off, the frame is composed straight into the window: one
    // full-screen copy less.
    void SetKeepFrames(bool keep) { keepFrames_ = keep; }
    glm::ivec2 frameSize() const { return window_; }
    int drawCallsLastFrame() const { return drawCallsLast_; }

private:
    struct DrawItem;
    struct Instance;
    struct UiVertex;
    struct UiBatch;
    struct MeshBuffers;
    struct SortKey;
    struct LitUniforms;
    struct PostUniforms;
    class TextSink;
    Renderer() = default;
    bool Init(std::string& error);
    // Fills the instance buffer with what the frustum holds, mesh by mesh, each mesh's
    // instances nearest first along `forward` from `eye` (opaque: front to back saves fill).
    size_t GatherInstances(const glm::mat4& viewProjection, LayerMask mask, bool castersOnly, glm::vec3 eye,
                           glm::vec3 forward);
    glm::mat4 FitShadowMap(const RenderView& view, glm::vec3 lightDirection, int size) const;
    void DrawInstances();
    void FlushUi();
    void PushUiVertex(glm::vec2 p, glm::vec2 uv, glm::vec4 color, float mode);

    GlProgram lit_, shadow_, post_, ui_;
    std::unique_ptr<LitUniforms> litUniforms_;
    std::unique_ptr<PostUniforms> postUniforms_;
    GLint shadowViewProjection_ = -1, uiScreen_ = -1;
    std::vector<MeshBuffers> meshes_;
    GLuint instanceBuffer_ = 0;
    size_t instanceCapacity_ = 0;
    GLuint emptyVao_ = 0;
    GLuint uiVao_ = 0, uiBuffer_ = 0;
    size_t uiCapacity_ = 0;
    GLuint whiteTexture_ = 0, regularAtlas_ = 0, boldAtlas_ = 0;
    GLuint shadowFbo_ = 0, shadowMap_ = 0;
    int shadowSize_ = 0;

    GlTarget scene_, frame_;
    std::vector<std::unique_ptr<RenderTarget>> targets_;
    struct TextureTarget {
        const RenderTexture* texture;
        RenderTarget* target;
    };
    std::vector<TextureTarget> textureTargets_;
    glm::ivec2 window_{0};
    FrameQuality quality_;
    bool composed_ = false;
    bool keepFrames_ = true;
    // Where the frame is composed: the kept copy, or the window (0).
    GLuint output() const { return keepFrames_ ? frame_.framebuffer() : 0; }

    std::vector<DrawItem> items_;
    std::vector<Instance> instances_;
    std::vector<SortKey> order_;
    std::array<size_t, kPrimitiveCount> meshCounts_{};
    int shadowLight_ = -1;
    glm::mat4 shadowMatrix_{1.0f};
    std::vector<UiVertex> uiVertices_;
    std::vector<UiBatch> uiBatches_;
    int drawCalls_ = 0, drawCallsLast_ = 0;
};

}  // namespace engine
