/*
 * Draws the engine's frame with OpenGL, using instanced primitive meshes, one shadow map, a post
 * pass and a batched UI. BeginFrame sizes the buffers and turns every enabled MeshRenderer into a
 * DrawItem; RenderShadows and each DrawScene then cull and sort those items through
 * GatherInstances and issue them with DrawInstances. ComposeScene brings the scene buffer to the
 * output at window size, UI calls only queue vertices, and EndFrame flushes them and hands the
 * picture to the window. RenderShadows has to precede the DrawScene calls that use its map.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screenshot.h"
#include "engine/render/internal/Shaders.h"

namespace engine {

// One enabled MeshRenderer as it stands this frame, in world space. The matrices and colour go on
// to the GPU as an Instance; the centre, radius, layer and casts flag only decide whether a view
// draws it.
struct Renderer::DrawItem {
    glm::mat4 model;
    glm::vec4 normal[3];  // inverse-transpose rows; normal[0].w: receives shadows
    glm::vec4 color;
    glm::vec3 centre;
    float radius;
    int layer;
    PrimitiveType mesh;
    bool casts;
};

// Eight vec4 in a row, 128 bytes: four for the model, three for the normals, one for the colour.
// The attribute loops in Init and DrawInstances and the shaders count on exactly this layout.
struct Renderer::Instance {
    glm::mat4 model;
    glm::vec4 normal[3];
    glm::vec4 color;
};

struct Renderer::UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
    // Which picture the vertex samples: 0 the batch's own texture, 1 the regular font atlas, 2 the
    // bold one.
    float mode;
};

// A run of neighbouring vertices in uiVertices_ that are drawn with the same texture bound.
struct Renderer::UiBatch {
    size_t first;
    size_t count;
    GLuint texture;
};

struct Renderer::SortKey {
    float depth;
    uint32_t item;
    uint32_t mesh;
    // The mesh comes first, so that equal meshes lie together as DrawInstances needs; depth orders
    // only the items within one mesh.
    bool operator<(const SortKey& o) const { return mesh != o.mesh ? mesh < o.mesh : depth < o.depth; }
};

// Uniform locations, looked up once.
struct Renderer::LitUniforms {
    GLint viewProjection, shadowMatrix, ambient, lightCount, lightDirection, lightColor, shadowLight, shadowStrength,
        cameraPosition, fogMode, fogParams, fogColor;
};

struct Renderer::PostUniforms {
    GLint tint, saturation, vignette, vignetteSmoothness, vignetteColor, aspect, samples;
};

struct Renderer::MeshBuffers {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
    float radius = 0.0f;
};

namespace {

constexpr size_t kInitialInstances = 4096;
// Six vertices make a quad, so this is room for 4096 quads or glyphs before the buffer grows.
constexpr size_t kInitialUiVertices = 6 * 4096;
constexpr GLint kInstanceAttribute = 2;  // locations 2..9 hold an Instance

// The six planes of a view-projection, each (normal, distance), pointing inward.
void FrustumPlanes(const glm::mat4& m, glm::vec4 planes[6]) {
    // glm stores columns; after transposing, t[i] is row i of the matrix. A point is inside when
    // each clip coordinate lies between -w and w, and row 3 plus or minus another row is one of
    // those six tests.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
    // A unit normal makes the plane's result a distance in world units, which can be compared with
    // a radius.
    for (int i = 0; i < 6; ++i) planes[i] /= glm::length(glm::vec3(planes[i]));
}

// Rejects a sphere only when it lies wholly behind one plane. One near a corner of the frustum can
// pass though it is out of sight, which costs a little drawing but loses nothing visible.
bool SphereVisible(const glm::vec4 planes[6], glm::vec3 c, float r) {
    for (int i = 0; i < 6; ++i)
        if (glm::dot(glm::vec3(planes[i]), c) + planes[i].w < -r) return false;
    return true;
}

// Works on whatever texture is bound to GL_TEXTURE_2D, so bind before calling.
void SetTextureSampling(GLint filter, GLint wrap) {
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLuint UploadAtlas(const Font& font) {
    // The atlas has to be built before its pixels are read below.
    font.BuildAtlas();
    GLuint tex = 0;
    gl::GenTextures(1, &tex);
    gl::BindTexture(GL_TEXTURE_2D, tex);
    // The atlas has one byte per pixel and no padding between rows. Alignment goes back to 4, GL's
    // default, so that later uploads are not affected.
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                   font.atlasPixels().data());
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    SetTextureSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    return tex;
}

}  // namespace

std::unique_ptr<Renderer> Renderer::Create(std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer());
    // When Init fails partway, r is destroyed here, and the destructor copes with objects that
    // were not made yet.
    if (!r->Init(error)) return nullptr;
    return r;
}

// Needs a current GL context with its functions loaded. The first program that fails to build ends
// the chain, so error describes that one.
bool Renderer::Init(std::string& error) {
    if (!lit_.Build(shaders::kLitVertex, shaders::kLitFragment, "lit", error) ||
        !shadow_.Build(shaders::kShadowVertex, shaders::kShadowFragment, "shadow", error) ||
        !post_.Build(shaders::kPostVertex, shaders::kPostFragment, "post", error) ||
        !ui_.Build(shaders::kUiVertex, shaders::kUiFragment, "ui", error))
        return false;

    // Instances: one buffer shared by every mesh's vertex array.
    instanceCapacity_ = kInitialInstances;
    gl::GenBuffers(1, &instanceBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Null data only reserves the storage; each view fills it in GatherInstances.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                   GL_STREAM_DRAW);

    meshes_.resize(kPrimitiveCount);
    for (int i = 0; i < kPrimitiveCount; ++i) {
        const MeshData& data = PrimitiveMesh(static_cast<PrimitiveType>(i));
        MeshBuffers& m = meshes_[static_cast<size_t>(i)];
        m.indexCount = static_cast<GLsizei>(data.indices.size());
        m.radius = data.boundingRadius;
        std::vector<float> interleaved;
        // Six floats per vertex, position then normal: a stride of 24 bytes, with the normal at
        // byte 12.
        interleaved.reserve(data.positions.size() * 6);
        for (size_t v = 0; v < data.positions.size(); ++v) {
            interleaved.insert(interleaved.end(), {data.positions[v].x, data.positions[v].y, data.positions[v].z,
                                                   data.normals[v].x, data.normals[v].y, data.normals[v].z});
        }
        gl::GenVertexArrays(1, &m.vao);
        gl::BindVertexArray(m.vao);
        gl::GenBuffers(1, &m.vertices);
        gl::BindBuffer(GL_ARRAY_BUFFER, m.vertices);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                       interleaved.data(), GL_STATIC_DRAW);
        gl::EnableVertexAttribArray(0);
        gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
        gl::EnableVertexAttribArray(1);
        gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                                reinterpret_cast<const void*>(3 * sizeof(float)));
        gl::GenBuffers(1, &m.indices);
        // A vertex array remembers its element buffer, so this bind must happen while m.vao is
        // bound; DrawInstances then needs to bind only the vertex array.
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint16_t)),
                       data.indices.data(), GL_STATIC_DRAW);
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Only the enabling and the step per instance are set here. The pointers depend on where a
        // mesh's instances start in the shared buffer, so DrawInstances sets them for each draw.
        for (GLint a = 0; a < 8; ++a) {
            gl::EnableVertexAttribArray(static_cast<GLuint>(kInstanceAttribute + a));
            gl::VertexAttribDivisor(static_cast<GLuint>(kInstanceAttribute + a), 1);
        }
    }
    gl::BindVertexArray(0);
    // Core OpenGL wants a vertex array bound for every draw, even for the post pass, which reads
    // no vertex data.
    gl::GenVertexArrays(1, &emptyVao_);

    // UI: one streamed vertex buffer.
    uiCapacity_ = kInitialUiVertices;
    gl::GenVertexArrays(1, &uiVao_);
    gl::BindVertexArray(uiVao_);
    gl::GenBuffers(1, &uiBuffer_);
    gl::BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    // Attributes 0 to 3 follow the members of UiVertex; a change to the struct must be matched
    // here and in the UI shader.
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    gl::EnableVertexAttribArray(3);
    gl::VertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offsetof(UiVertex, mode)));
    gl::BindVertexArray(0);

    // One white pixel, bound for UI quads that are drawn without a texture of their own.
    const uint8_t white[4] = {255, 255, 255, 255};
    gl::GenTextures(1, &whiteTexture_);
    gl::BindTexture(GL_TEXTURE_2D, whiteTexture_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    SetTextureSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
    regularAtlas_ = UploadAtlas(Font::Get(Font::Face::Regular));
    boldAtlas_ = UploadAtlas(Font::Get(Font::Face::Bold));

    // Room for a usual frame from the start, so that the per-frame lists seldom allocate. They are
    // cleared, not freed, between frames.
    items_.reserve(kInitialInstances);
    instances_.reserve(kInitialInstances);
    order_.reserve(kInitialInstances);
    uiVertices_.reserve(kInitialUiVertices);
    uiBatches_.reserve(256);
    targets_.reserve(8);
    textureTargets_.reserve(8);

    const GlProgram& l = lit_;
    // The values are matched to the struct's members by position, so both lists must keep the same
    // order. The same holds for PostUniforms below.
    litUniforms_ = std::make_unique<LitUniforms>(LitUniforms{
        l.Uniform("uViewProjection"), l.Uniform("uShadowMatrix"), l.Uniform("uAmbient"), l.Uniform("uLightCount"),
        l.Uniform("uLightDirection"), l.Uniform("uLightColor"), l.Uniform("uShadowLight"), l.Uniform("uShadowStrength"),
        l.Uniform("uCameraPosition"), l.Uniform("uFogMode"), l.Uniform("uFogParams"), l.Uniform("uFogColor")});
    const GlProgram& p = post_;
    postUniforms_ = std::make_unique<PostUniforms>(PostUniforms{p.Uniform("uTint"), p.Uniform("uSaturation"),
                                                                p.Uniform("uVignette"), p.Uniform("uVignetteSmoothness"),
                                                                p.Uniform("uVignetteColor"), p.Uniform("uAspect"),
                                                                p.Uniform("uSamples")});
    shadowViewProjection_ = shadow_.Uniform("uViewProjection");
    uiScreen_ = ui_.Uniform("uScreen");

    // A sampler's unit is stored in its program, so setting it once is enough, but the program
    // must be in use at that moment. Units 0 to 2 serve the UI image and the two atlases, 3 the
    // shadow map, 4 the multisampled scene; unit 0 also holds the resolved scene.
    ui_.Use();
    gl::Uniform1i(ui_.Uniform("uImage"), 0);
    gl::Uniform1i(ui_.Uniform("uRegular"), 1);
    gl::Uniform1i(ui_.Uniform("uBold"), 2);
    post_.Use();
    gl::Uniform1i(post_.Uniform("uScene"), 0);
    gl::Uniform1i(post_.Uniform("uSceneSamples"), 4);
    lit_.Use();
    gl::Uniform1i(lit_.Uniform("uShadowMap"), 3);
    gl::UseProgram(0);
    // GL keeps an error until it is asked for, so this one test covers the setup calls above.
    if (GLenum e = gl::GetError(); e != GL_NO_ERROR) {
        error = "OpenGL error " + std::to_string(e) + " while setting up the renderer";
        return false;
    }
    return true;
}

Renderer::~Renderer() {
    for (auto& m : meshes_) {
        // GL ignores the name 0 in delete calls, so meshes whose buffers were never made do no
        // harm.
        gl::DeleteVertexArrays(1, &m.vao);
        gl::DeleteBuffers(1, &m.vertices);
        gl::DeleteBuffers(1, &m.indices);
    }
    if (instanceBuffer_) gl::DeleteBuffers(1, &instanceBuffer_);
    if (uiBuffer_) gl::DeleteBuffers(1, &uiBuffer_);
    if (uiVao_) gl::DeleteVertexArrays(1, &uiVao_);
    if (emptyVao_) gl::DeleteVertexArrays(1, &emptyVao_);
    for (GLuint* t : {&whiteTexture_, &regularAtlas_, &boldAtlas_, &shadowMap_})
        if (*t) gl::DeleteTextures(1, t);
    if (shadowFbo_) gl::DeleteFramebuffers(1, &shadowFbo_);
}

RenderTarget& Renderer::CreateTarget(int width, int height) {
    auto t = std::make_unique<RenderTarget>();
    std::string error;
    // Sizes below 1 are raised to 1. A failure is only logged and the target is still returned;
    // DrawScene skips a target that has no framebuffer.
    if (!t->target_.Create(std::max(width, 1), std::max(height, 1), 1, true, error)) Log::Error("render texture: " + error);
    targets_.push_back(std::move(t));
    // targets_ holds pointers, so the returned reference stays valid when the vector grows.
    return *targets_.back();
}

// Finds a texture's GPU side by the texture's address and makes it on first use.
RenderTarget& Renderer::TargetFor(const RenderTexture& texture) {
    const int w = std::clamp(texture.width, 1, RenderTexture::kMaxSize);
    const int h = std::clamp(texture.height, 1, RenderTexture::kMaxSize);
    for (TextureTarget& t : textureTargets_)
        if (t.texture == &texture) {
            // A texture resized from 256 to 512 gets new storage inside the same RenderTarget, so
            // references handed out earlier go on working.
            if (!t.target->target_.Matches(w, h, 1)) {
                std::string error;
                if (!t.target->target_.Create(w, h, 1, true, error)) Log::Error(texture.describe() + ": " + error);
            }
            return *t.target;
        }
    RenderTarget& target = CreateTarget(w, h);
    textureTargets_.push_back(TextureTarget{&texture, &target});
    return target;
}

// ---- the frame ----

void Renderer::BeginFrame(glm::ivec2 windowSize, const FrameQuality& quality) {
    // A minimised window may report 0; at least one pixel keeps the buffers creatable and the
    // aspect ratio free of a division by zero.
    window_ = glm::max(windowSize, glm::ivec2(1));
    quality_ = quality;
    composed_ = false;
    drawCalls_ = 0;
    uiVertices_.clear();
    uiBatches_.clear();

    GLint maxSamples = 1;
    gl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The driver's limit wins: 8 samples asked with a limit of 4 gives 4. The inner max keeps the
    // upper bound of clamp from falling below its lower one.
    const int samples = std::clamp(quality.msaa, 1, std::max(1, static_cast<int>(maxSamples)));
    const float scale = std::clamp(quality.renderScale, 0.1f, 2.0f);
    // A 1280 by 720 window at scale 0.75 gets a 960 by 540 scene buffer.
    const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(window_.x) * scale)));
    const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(window_.y) * scale)));
    std::string error;
    // Create runs only when the size or sample count has changed, since Matches ends the condition
    // first.
    if (!scene_.Matches(sw, sh, samples) && !scene_.Create(sw, sh, samples, true, error))
        Log::Error("scene buffer: " + error);
    if (!keepFrames_)
        frame_.Destroy();
    else if (!frame_.Matches(window_.x, window_.y, 1) && !frame_.Create(window_.x, window_.y, 1, false, error))
        Log::Error("frame buffer: " + error);

    // Everything the views draw, placed once for the frame.
    items_.clear();
    for (MeshRenderer* r : MeshRenderer::enabledRenderers()) {
        DrawItem item;
        const Transform& t = r->transform();
        item.model = t.localToWorldMatrix();
        // The inverse transpose keeps normals at right angles to their surface under uneven scale:
        // with scale (2, 1, 1) the x part is halved, not doubled.
        const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(item.model)));
        item.normal[0] = glm::vec4(normal[0], r->receiveShadows ? 1.0f : 0.0f);
        item.normal[1] = glm::vec4(normal[1], 0.0f);
        item.normal[2] = glm::vec4(normal[2], 0.0f);
        item.color = r->drawColor();
        // The object's origin serves as the centre of its bounding sphere, so the radius has to be
        // measured from the mesh's origin.
        item.centre = glm::vec3(item.model[3]);
        // The longest axis scales the radius: a mesh radius of 0.5 under scale (1, 3, 2) becomes
        // 1.5.
        const float stretch = std::max({glm::length(glm::vec3(item.model[0])), glm::length(glm::vec3(item.model[1])),
                                        glm::length(glm::vec3(item.model[2]))});
        item.mesh = r->mesh;
        item.radius = meshes_[static_cast<size_t>(item.mesh)].radius * stretch;
        item.layer = r->gameObject().layer();
        item.casts = r->castShadows;
        items_.push_back(item);
    }
    if (instances_.capacity() < items_.size()) instances_.reserve(items_.size() * 2);
    if (order_.capacity() < items_.size()) order_.reserve(items_.size() * 2);
    // Grown here for all items, and a view draws each item at most once, so the uploads in
    // GatherInstances cannot overrun the buffer. 5000 items make room for 10000.
    if (instanceCapacity_ < items_.size()) {
        instanceCapacity_ = items_.size() * 2;
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                       GL_STREAM_DRAW);
    }
    // No light has a shadow map yet in this frame; without a RenderShadows call the views are
    // drawn with shadow strength 0.
    shadowLight_ = -1;
}

// Picks the items one view draws, sorts them by mesh, and uploads them as a tight array.
// meshCounts_ and the instance buffer are what it leaves for DrawInstances, so the two must be
// called as a pair: a second gather replaces the first.
size_t Renderer::GatherInstances(const glm::mat4& viewProjection, LayerMask mask, bool castersOnly, glm::vec3 eye,
                                 glm::vec3 forward) {
    glm::vec4 planes[6];
    FrustumPlanes(viewProjection, planes);
    meshCounts_.fill(0);
    order_.clear();
    for (size_t i = 0; i < items_.size(); ++i) {
        const DrawItem& d = items_[i];
        // An item is left out by its layer, for not casting when only casters are wanted, or for
        // lying outside the view's planes.
        if (!mask.Contains(d.layer) || (castersOnly && !d.casts) || !SphereVisible(planes, d.centre, d.radius)) continue;
        // The nearest point of the bounds, so that a big floor goes after what stands on it.
        const float depth = glm::dot(d.centre - eye, forward) - d.radius;
        order_.push_back(SortKey{depth, static_cast<uint32_t>(i), static_cast<uint32_t>(d.mesh)});
        ++meshCounts_[static_cast<size_t>(d.mesh)];
    }
    // The keys are sorted rather than the items, which are larger and stay in place for the next
    // view.
    std::sort(order_.begin(), order_.end());
    const size_t total = order_.size();
    instances_.resize(total);
    for (size_t k = 0; k < total; ++k) {
        const DrawItem& d = items_[order_[k].item];
        instances_[k] = Instance{d.model, {d.normal[0], d.normal[1], d.normal[2]}, d.color};
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Giving the buffer fresh storage lets draws already queued for an earlier view go on reading
    // the old one, so the driver need not wait. The size must stay the full capacity.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(Instance)), nullptr,
                   GL_STREAM_DRAW);
    if (total > 0)
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(total * sizeof(Instance)), instances_.data());
    return total;
}

// Draws what GatherInstances left, one call for each mesh with instances. The caller binds the
// framebuffer and sets up the program first.
void Renderer::DrawInstances() {
    // Index of the mesh's first instance in the shared buffer. With counts 3, 0, 2 the third mesh
    // starts at instance 3, which is byte 384.
    size_t first = 0;
    for (int m = 0; m < kPrimitiveCount; ++m) {
        const size_t n = meshCounts_[static_cast<size_t>(m)];
        if (n == 0) continue;
        const MeshBuffers& mesh = meshes_[static_cast<size_t>(m)];
        gl::BindVertexArray(mesh.vao);
        // VertexAttribPointer records the buffer bound at the time of the call, so the instance
        // buffer must be bound before the loop.
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        // Instances are counted from 0 in this draw call, so the start of the mesh's run goes into
        // the attribute pointers instead.
        for (GLint a = 0; a < 8; ++a)
            gl::VertexAttribPointer(static_cast<GLuint>(kInstanceAttribute + a), 4, GL_FLOAT, GL_FALSE,
                                    sizeof(Instance),
                                    reinterpret_cast<const void*>(first * sizeof(Instance) + static_cast<size_t>(a) * sizeof(glm::vec4)));
        gl::DrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(n));
        ++drawCalls_;
        first += n;
    }
    gl::BindVertexArray(0);
}

// A square in the light's view over the part of the camera's view within the shadow
// distance: the slice's bounds where they are smaller (a view looking down), else the
// distance, keeping the camera inside. The square's size and centre snap to whole texels
// so that shadow edges do not crawl as the camera moves and turns.
glm::mat4 Renderer::FitShadowMap(const RenderView& view, glm::vec3 dir, int size) const {
    // lookAt fails when the view direction is parallel to up, so a light pointing nearly straight
    // up or down uses the z axis instead.
    const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightRotation = glm::lookAtLH(glm::vec3(0.0f), dir, up);
    const glm::vec3 forward = glm::normalize(view.forward);
    const float reach = quality_.shadowDistance;
    // The slice of the view frustum from the near plane to `reach` along the view.
    const glm::mat4 toWorld = glm::inverse(view.projection * view.view);
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (int corner = 0; corner < 4; ++corner) {
        const float x = (corner & 1) ? 1.0f : -1.0f, y = (corner & 2) ? 1.0f : -1.0f;
        glm::vec4 n = toWorld * glm::vec4(x, y, -1.0f, 1.0f), f = toWorld * glm::vec4(x, y, 1.0f, 1.0f);
        const glm::vec3 nearPoint = glm::vec3(n) / n.w, farPoint = glm::vec3(f) / f.w;
        const float nd = glm::dot(nearPoint - view.position, forward), fd = glm::dot(farPoint - view.position, forward);
        // How far along the edge from near to far the reach lies: near 1, far 101 and reach 51
        // give 0.5. A far plane inside the reach gives 1, and so does a view with almost no depth,
        // which avoids dividing by nearly zero.
        const float t = fd - nd > 1e-4f ? std::clamp((reach - nd) / (fd - nd), 0.0f, 1.0f) : 1.0f;
        for (const glm::vec3& p : {nearPoint, nearPoint + (farPoint - nearPoint) * t}) {
            const glm::vec2 l(lightRotation * glm::vec4(p, 1.0f));
            lo = glm::min(lo, l);
            hi = glm::max(hi, l);
        }
    }
    const glm::vec2 eye(lightRotation * glm::vec4(view.position, 1.0f));
    // Bounds of 90 by 40 with a reach of 60 would need a half size of 45, but are held to 30.
    float half = std::min(0.5f * std::max(hi.x - lo.x, hi.y - lo.y), 0.5f * reach);
    half = std::max(std::ceil(half), 1.0f);  // whole units: the texel size changes only in steps
    // With half 30 the centre stays within 24 units of the camera on both axes, which leaves a
    // margin of 6 between the camera and the edge.
    glm::vec2 centre = glm::clamp((lo + hi) * 0.5f, eye - glm::vec2(half * 0.8f), eye + glm::vec2(half * 0.8f));
    // World size of one shadow map pixel: half 30 on a map of 2048 gives about 0.029 units. The
    // next line moves the centre only in steps of this size.
    const float texel = 2.0f * half / static_cast<float>(size);
    centre = glm::floor(centre / texel) * texel;
    const float depthReach = half + 150.0f;  // casters well behind the square still count
    // lightRotation turns about the origin, so the depth along dir is the z of light space; the
    // target lands level with the camera.
    const float depth = glm::dot(view.position, dir);
    const glm::vec3 target = glm::vec3(glm::inverse(lightRotation) * glm::vec4(centre, depth, 1.0f));
    const glm::mat4 lightView = glm::lookAtLH(target - dir * depthReach, target, up);
    // With half 30 and reach 60 the light's view starts 180 units before the target and ends 60
    // beyond it. The NO variant gives depths from -1 to 1, as OpenGL expects.
    const glm::mat4 lightProjection = glm::orthoLH_NO(-half, half, -half, half, 0.0f, depthReach + reach);
    return lightProjection * lightView;
}

// Draws the casters seen by the first usable light and leaves shadowLight_, shadowMatrix_ and the
// map for the DrawScene calls that follow. When shadows are off or no light qualifies,
// shadowLight_ stays -1.
void Renderer::RenderShadows(const RenderView& mainView) {
    shadowLight_ = -1;
    if (!quality_.shadows) return;
    const auto lights = Light::enabledLights();
    const Light* caster = nullptr;
    // Only the first kMaxLights lights reach the shader, so a later one cannot cast. DrawScene
    // uses the same index on the same list, so the lights must not change in between.
    for (size_t i = 0; i < lights.size() && i < static_cast<size_t>(Light::kMaxLights); ++i)
        if (lights[i]->shadows && lights[i]->intensity > 0.0f) {
            caster = lights[i];
            shadowLight_ = static_cast<int>(i);
            break;
        }
    if (!caster) return;

    const int size = std::clamp(quality_.shadowResolution, 256, 4096);
    // The map is given new storage only when its size changes; the texture and framebuffer names
    // are made once and reused.
    if (size != shadowSize_) {
        if (!shadowMap_) gl::GenTextures(1, &shadowMap_);
        gl::BindTexture(GL_TEXTURE_2D, shadowMap_);
        gl::TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        SetTextureSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
        // With compare mode a lookup returns the result of a depth test instead of the depth, and
        // linear filtering may blend neighbouring results into softer edges.
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        if (!shadowFbo_) gl::GenFramebuffers(1, &shadowFbo_);
        gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
        gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap_, 0);
        // The framebuffer has no colour attachment, so drawing and reading colour are both
        // switched off for it.
        const GLenum noColour = GL_NONE;
        gl::DrawBuffers(1, &noColour);
        gl::ReadBuffer(GL_NONE);
        shadowSize_ = size;
    }

    const glm::mat4 viewProjection = FitShadowMap(mainView, glm::normalize(caster->direction()), size);
    shadowMatrix_ = viewProjection;

    gl::BindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    gl::Viewport(0, 0, size, size);
    // A clear obeys the scissor box and the depth mask, so both are put right before the map is
    // cleared.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_TRUE);
    gl::DepthFunc(GL_LEQUAL);
    // Both sides of a face are drawn, so a flat plane casts a shadow whichever way it faces.
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    gl::Clear(GL_DEPTH_BUFFER_BIT);
    // Pushes the stored depth slightly away from the light, so that lit surfaces do not shadow
    // themselves. It is switched off again after the draw so that the scene's own depths are not
    // shifted.
    gl::Enable(GL_POLYGON_OFFSET_FILL);
    gl::PolygonOffset(2.0f, 4.0f);
    // What the camera leaves out casts no shadow.
    GatherInstances(viewProjection, mainView.cullingMask, true, mainView.position, glm::normalize(mainView.forward));
    shadow_.Use();
    gl::UniformMatrix4fv(shadowViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    DrawInstances();
    gl::Disable(GL_POLYGON_OFFSET_FILL);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Draws one camera's view into its texture or into the shared scene buffer, and may be called many
// times between BeginFrame and ComposeScene. The shadow map and matrix are those of the latest
// RenderShadows.
void Renderer::DrawScene(const RenderView& view) {
    GlTarget& target = view.target ? view.target->target_ : scene_;
    if (!target.framebuffer()) return;
    // The viewport is a fraction of the target, not of the window: a right half (x 0.5, width 0.5)
    // on a 960 pixel buffer covers 480 to 960.
    const int x = static_cast<int>(std::lround(view.viewport.x * static_cast<float>(target.width())));
    const int y = static_cast<int>(std::lround(view.viewport.y * static_cast<float>(target.height())));
    const int w = std::max(1, static_cast<int>(std::lround(view.viewport.z * static_cast<float>(target.width()))));
    const int h = std::max(1, static_cast<int>(std::lround(view.viewport.w * static_cast<float>(target.height()))));
    gl::BindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer());
    gl::Viewport(x, y, w, h);
    // Clear ignores the viewport; without the scissor box it would wipe the pictures of cameras
    // drawn earlier.
    gl::Enable(GL_SCISSOR_TEST);
    gl::Scissor(x, y, w, h);
    gl::ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl::DepthMask(GL_TRUE);
    if (view.clear) {
        gl::ClearColor(view.clearColor.x, view.clearColor.y, view.clearColor.z, 1.0f);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Depth is cleared even when the colours stay, so this view draws over the earlier picture
        // instead of being hidden behind it.
        gl::Clear(GL_DEPTH_BUFFER_BIT);
    }
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LESS);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);  // outward faces wind clockwise on screen in our left-handed space
    gl::Disable(GL_BLEND);

    const glm::mat4 viewProjection = view.projection * view.view;
    GatherInstances(viewProjection, view.cullingMask, false, view.position, glm::normalize(view.forward));
    const LitUniforms& u = *litUniforms_;
    lit_.Use();
    gl::UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl::UniformMatrix4fv(u.shadowMatrix, 1, GL_FALSE, glm::value_ptr(shadowMatrix_));
    gl::Uniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(RenderSettings::ambientLight)));
    glm::vec3 directions[Light::kMaxLights];
    glm::vec3 colors[Light::kMaxLights];
    const auto lights = Light::enabledLights();
    const int count = static_cast<int>(std::min(lights.size(), static_cast<size_t>(Light::kMaxLights)));
    for (int i = 0; i < count; ++i) {
        directions[i] = glm::normalize(lights[static_cast<size_t>(i)]->direction());
        colors[i] = glm::vec3(lights[static_cast<size_t>(i)]->color) * lights[static_cast<size_t>(i)]->intensity;
    }
    gl::Uniform1i(u.lightCount, count);
    // With no lights the arrays hold nothing meaningful and are not sent; the shader gets a count
    // of 0.
    if (count > 0) {
        gl::Uniform3fv(u.lightDirection, count, glm::value_ptr(directions[0]));
        gl::Uniform3fv(u.lightColor, count, glm::value_ptr(colors[0]));
    }
    gl::Uniform1i(u.shadowLight, shadowLight_);
    // Without a shadow light the strength is 0, and the matrix sent above may be left from an
    // earlier frame.
    const float strength = shadowLight_ >= 0 ? lights[static_cast<size_t>(shadowLight_)]->shadowStrength : 0.0f;
    gl::Uniform1f(u.shadowStrength, std::clamp(strength, 0.0f, 1.0f));
    gl::ActiveTexture(GL_TEXTURE3);
    gl::BindTexture(GL_TEXTURE_2D, shadowMap_);
    // Later texture binds count on unit 0 being active.
    gl::ActiveTexture(GL_TEXTURE0);
    gl::Uniform3fv(u.cameraPosition, 1, glm::value_ptr(view.position));
    int fogMode = 0;
    // 0 means no fog, so the enum is shifted by one: Linear is 1, Exponential 2,
    // ExponentialSquared 3.
    if (RenderSettings::fog) fogMode = 1 + static_cast<int>(RenderSettings::fogMode);
    gl::Uniform1i(u.fogMode, fogMode);
    gl::Uniform3fv(u.fogParams, 1,
                   glm::value_ptr(glm::vec3(RenderSettings::fogStartDistance, RenderSettings::fogEndDistance,
                                            RenderSettings::fogDensity)));
    gl::Uniform3fv(u.fogColor, 1, glm::value_ptr(glm::vec3(RenderSettings::fogColor)));
    DrawInstances();

    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_CULL_FACE);
    // A texture is resolved at once because the UI may show it in this frame. The scene buffer
    // waits for ComposeScene, since more cameras may still draw into it.
    if (view.target) target.Resolve();
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::ClearScene(glm::vec4 color) {
    gl::BindFramebuffer(GL_FRAMEBUFFER, scene_.drawFramebuffer());
    // The clear has to reach the whole buffer, not just the last view's rectangle.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Viewport(0, 0, scene_.width(), scene_.height());
    gl::ClearColor(color.x, color.y, color.z, 1.0f);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Brings the scene buffer to the output, with the effect if there is one. It works once per frame:
// a second call returns at once, so it cannot paint over UI that is already drawn.
void Renderer::ComposeScene(const PostEffect& effect) {
    if (composed_) return;
    composed_ = true;
    // Without an effect the picture only needs copying (resolving), which is cheaper
    // than a shader pass over every pixel.
    if (effect.tint == glm::vec3(1.0f) && effect.saturation == 1.0f && effect.vignette <= 0.0f) {
        // A multisampled buffer cannot be scaled by a blit, so its samples are averaged first.
        scene_.Resolve();
        gl::Disable(GL_SCISSOR_TEST);
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, scene_.framebuffer());
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, output());
        // Equal sizes are copied pixel for pixel; a scaled scene, such as 960 by 540 onto 1280 by
        // 720, is smoothed.
        const bool sameSize = scene_.width() == window_.x && scene_.height() == window_.y;
        gl::BlitFramebuffer(0, 0, scene_.width(), scene_.height(), 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT,
                            sameSize ? GL_NEAREST : GL_LINEAR);
        gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        return;
    }
    // A multisampled picture of the frame's size is averaged by the post pass itself, where
    // the shader can read it (not on OpenGL ES 3.0).
    const bool direct = scene_.multisampleTexture() != 0 && scene_.width() == window_.x && scene_.height() == window_.y;
    if (!direct) scene_.Resolve();
    gl::BindFramebuffer(GL_FRAMEBUFFER, output());
    gl::Viewport(0, 0, window_.x, window_.y);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_BLEND);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_SCISSOR_TEST);
    const PostUniforms& u = *postUniforms_;
    post_.Use();
    gl::Uniform3fv(u.tint, 1, glm::value_ptr(effect.tint));
    gl::Uniform1f(u.saturation, effect.saturation);
    gl::Uniform1f(u.vignette, effect.vignette);
    gl::Uniform1f(u.vignetteSmoothness, effect.vignetteSmoothness);
    gl::Uniform3fv(u.vignetteColor, 1, glm::value_ptr(effect.vignetteColor));
    gl::Uniform1f(u.aspect, static_cast<float>(window_.x) / static_cast<float>(window_.y));
    // A count of 1 goes with the resolved picture on unit 0; otherwise the count is that of the
    // texture on unit 4.
    gl::Uniform1i(u.samples, direct ? scene_.samples() : 1);
    if (direct) {
        gl::ActiveTexture(GL_TEXTURE4);
        gl::BindTexture(GL_TEXTURE_2D_MULTISAMPLE, scene_.multisampleTexture());
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, scene_.texture());
    gl::BindVertexArray(emptyVao_);
    // Three vertices with no attributes, so the vertex shader has to make their positions itself.
    gl::DrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
    gl::BindVertexArray(0);
}

// ---- UI ----

void Renderer::PushUiVertex(glm::vec2 p, glm::vec2 uv, glm::vec4 color, float mode) {
    uiVertices_.push_back(UiVertex{p, uv, color, mode});
}

// Queues a quad as two triangles, corners 0-1-2 and 0-2-3, so the corners must run around its
// edge. uv holds the texture position of corner 0 in x and y, and that of corner 2 in z and w.
void Renderer::DrawUiQuad(const glm::vec2 corners[4], glm::vec4 color, GLuint texture, glm::vec4 uv) {
    const GLuint tex = texture ? texture : whiteTexture_;
    // A new batch starts only when the texture changes. Batches are never reordered, so what is
    // queued later covers what came earlier.
    if (uiBatches_.empty() || uiBatches_.back().texture != tex) uiBatches_.push_back(UiBatch{uiVertices_.size(), 0, tex});
    const glm::vec2 t[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
    for (int i : {0, 1, 2, 0, 2, 3}) PushUiVertex(corners[i], t[i], color, 0.0f);
    uiBatches_.back().count += 6;
}

void Renderer::DrawUiRect(glm::vec2 topLeft, glm::vec2 size, glm::vec4 color, GLuint texture, glm::vec4 uv) {
    const glm::vec2 c[4] = {topLeft, topLeft + glm::vec2(size.x, 0), topLeft + size, topLeft + glm::vec2(0, size.y)};
    DrawUiQuad(c, color, texture, uv);
}

// Text does not start a batch for its font: both atlases stay bound on their own units and the
// mode picks one. An image, a label and the same image again thus share one draw call.
void Renderer::DrawGlyph(const glm::vec2 corners[4], const Glyph& g, glm::vec4 color, bool bold) {
    if (!g.visible) return;
    const glm::vec2 t[4] = {{g.u0, g.v0}, {g.u1, g.v0}, {g.u1, g.v1}, {g.u0, g.v1}};
    // Text queued first still needs a batch to count its vertices; the white texture lets plain
    // rectangles that follow join it.
    if (uiBatches_.empty()) uiBatches_.push_back(UiBatch{uiVertices_.size(), 0, whiteTexture_});
    for (int i : {0, 1, 2, 0, 2, 3}) PushUiVertex(corners[i], t[i], color, bold ? 2.0f : 1.0f);
    uiBatches_.back().count += 6;
}

// Receives glyphs from the text layout and queues them as quads. The origin and the two axes place
// the text, so it can be scaled or turned without a new layout.
class Renderer::TextSink : public GlyphSink {
public:
    TextSink(Renderer& r, glm::vec2 origin, glm::vec2 xAxis, glm::vec2 yAxis)
        : r_(r), origin_(origin), x_(xAxis), y_(yAxis) {}
    void Place(const PlacedGlyph& p) override {
        const Glyph& g = *p.glyph;
        auto at = [&](float ex, float ey) {
            // Glyph corners are in units of the font size: a pen at x 10 and a corner at 0.5 with
            // size 20 give 20, which an x axis of (2, 0) turns into 40 pixels from the origin.
            const glm::vec2 local = p.pen + glm::vec2(ex, ey) * p.fontSize;
            return origin_ + x_ * local.x + y_ * local.y;
        };
        const glm::vec2 c[4] = {at(g.x0, g.y0), at(g.x1, g.y0), at(g.x1, g.y1), at(g.x0, g.y1)};
        r_.DrawGlyph(c, g, p.color, p.bold);
    }

private:
    Renderer& r_;
    glm::vec2 origin_, x_, y_;
};

// Lays out and queues in one step, and returns the layout's measurements. Nothing reaches the GPU
// until FlushUi.
TextMetrics Renderer::DrawText(std::string_view text, const TextStyle& style, glm::vec2 origin, glm::vec2 xAxis,
                               glm::vec2 yAxis) {
    TextSink sink(*this, origin, xAxis, yAxis);
    return LayoutText(text, style, &sink);
}

// Draws the queued UI onto the output in the order it was queued; there is no depth test, so order
// alone decides what is on top.
void Renderer::FlushUi() {
    if (uiVertices_.empty()) return;
    gl::BindFramebuffer(GL_FRAMEBUFFER, output());
    gl::Viewport(0, 0, window_.x, window_.y);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Disable(GL_SCISSOR_TEST);
    gl::Enable(GL_BLEND);
    // Alpha is blended apart from colour so that an opaque picture stays opaque: half-transparent
    // paint on alpha 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::BindVertexArray(uiVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, uiBuffer_);
    if (uiVertices_.size() > uiCapacity_) uiCapacity_ = uiVertices_.size() * 2;
    // New storage on every flush, as in GatherInstances, so the driver need not wait for draws
    // that still read the old vertices.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiCapacity_ * sizeof(UiVertex)), nullptr, GL_STREAM_DRAW);
    gl::BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)),
                      uiVertices_.data());
    ui_.Use();
    gl::Uniform2f(uiScreen_, static_cast<float>(window_.x), static_cast<float>(window_.y));
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_2D, regularAtlas_);
    gl::ActiveTexture(GL_TEXTURE2);
    gl::BindTexture(GL_TEXTURE_2D, boldAtlas_);
    // The last unit made active must be 0, because the loop binds each batch's texture there.
    gl::ActiveTexture(GL_TEXTURE0);
    for (const UiBatch& b : uiBatches_) {
        if (b.count == 0) continue;
        gl::BindTexture(GL_TEXTURE_2D, b.texture);
        gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
        ++drawCalls_;
    }
    gl::BindVertexArray(0);
    gl::Disable(GL_BLEND);
    // Emptied so that a second flush in the same frame does not draw the same UI twice.
    uiVertices_.clear();
    uiBatches_.clear();
}

void Renderer::EndFrame() {
    // Covers a frame in which nobody composed the scene; it has to come before the UI, which is
    // painted over the picture.
    if (!composed_) ComposeScene(PostEffect{});
    FlushUi();
    // With kept frames the picture was built in frame_, so it is copied to the window here and
    // stays readable afterwards.
    if (keepFrames_) {
        gl::BindFramebuffer(GL_READ_FRAMEBUFFER, frame_.framebuffer());
        gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        gl::BlitFramebuffer(0, 0, window_.x, window_.y, 0, 0, window_.x, window_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    // Holds the finished frame's total, since BeginFrame sets the running count back to 0.
    drawCallsLast_ = drawCalls_;
}

// Reads the output at the size set by the last BeginFrame. It returns false only when frames are
// kept but their buffer does not exist.
bool Renderer::ReadFrame(Picture& out) const {
    if (keepFrames_ && !frame_.framebuffer()) return false;
    out.width = window_.x;
    out.height = window_.y;
    out.rgba.resize(static_cast<size_t>(window_.x) * static_cast<size_t>(window_.y) * 4);
    std::vector<uint8_t> upsideDown(out.rgba.size());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, output());
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, window_.x, window_.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    gl::BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    const size_t row = static_cast<size_t>(window_.x) * 4;
    // GL returns the bottom row first, so the rows are turned over: row 0 of the picture comes
    // from row height - 1.
    for (int y = 0; y < window_.y; ++y)
        std::copy_n(&upsideDown[static_cast<size_t>(window_.y - 1 - y) * row], row, &out.rgba[static_cast<size_t>(y) * row]);
    return true;
}

}  // namespace engine
