#pragma once
// GLSL 330 core sources of the renderer's programs.
namespace engine::shaders {

// Lit, coloured, instanced meshes with the directional lights, the shadow map and fog.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
// Depth only, from the shadow-casting light.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
// A full-screen triangle that copies the scene picture with the post-processing effects.
extern const char* const kPostVertex;
extern const char* const kPostFragment;
// Screen-space quads: images (texture times colour) and distance-field text.
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
