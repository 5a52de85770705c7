/*
 * Holds the GLSL text of the lit, shadow, post-processing and UI programs as vertex and fragment
 * pairs. The out variables of a vertex text must match the in variables of its fragment text by
 * name and type. The texts carry no #version line and no default precisions, so both have to be
 * put in front where the target language asks for them.
 */
#include "engine/render/internal/Shaders.h"

namespace engine::shaders {

// Locations 0 and 1 are the mesh's; 2 to 9 describe the instance. Normals get a matrix of their
// own because the model matrix would tilt them under uneven scale. The fourth component of its
// first column isn't needed for that, so it carries the shadow flag.
const char* const kLitVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iNormal0;  // w: receives shadows
layout(location = 7) in vec4 iNormal1;
layout(location = 8) in vec4 iNormal2;
layout(location = 9) in vec4 iColor;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vColor;
out vec4 vShadow;
out float vReceive;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vColor = iColor.rgb;
    vReceive = iNormal0.w;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

// Only the light at uShadowLight is dimmed; ambient and the other lights still reach a shadowed
// point. A receiver fully in shadow at strength 0.6 keeps 0.4 of that light, and points outside
// the shadow map count as lit. The arrays hold four lights, so uLightCount must not exceed 4. The
// fog factor is the share of the surface's own colour that is kept: with linear fog from 10 to 50,
// a distance of 20 gives 30 / 40 = 0.75. Start and end must differ, as their difference is the
// divisor.
const char* const kLitFragment = R"(in vec3 vWorld;
in vec3 vNormal;
in vec3 vColor;
in vec4 vShadow;
in float vReceive;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec3 uLightDirection[4];  // the way the light travels
uniform vec3 uLightColor[4];      // colour times intensity
uniform int uShadowLight;         // index of the shadow-casting light, -1 for none
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec3 uCameraPosition;
uniform int uFogMode;             // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogParams;          // start, end, density
uniform vec3 uFogColor;
out vec4 fragColor;

// 1 where the shadow light reaches, down to 0 in its shadow. The tests multiply rather
// than branch: a branch that differs between neighbouring pixels costs both sides.
float Shadowed() {
    vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
    float inside = step(0.0, p.x) * step(p.x, 1.0) * step(0.0, p.y) * step(p.y, 1.0) * step(p.z, 1.0);
    return mix(1.0, texture(uShadowMap, p), inside);  // linear filtering: a 2 x 2 comparison, soft at the edge
}

void main() {
    vec3 n = normalize(vNormal);
    float shade = 1.0;
    if (uShadowLight >= 0) shade = mix(1.0, Shadowed(), uShadowStrength * vReceive);
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        float facing = max(dot(n, -uLightDirection[i]), 0.0);
        light += uLightColor[i] * facing * (i == uShadowLight ? shade : 1.0);
    }
    vec3 color = vColor * light;
    if (uFogMode != 0) {
        float d = distance(vWorld, uCameraPosition);
        float f;
        if (uFogMode == 1) f = (uFogParams.y - d) / (uFogParams.y - uFogParams.x);
        else if (uFogMode == 2) f = exp(-uFogParams.z * d);
        else f = exp(-(uFogParams.z * d) * (uFogParams.z * d));
        color = mix(uFogColor, color, clamp(f, 0.0, 1.0));
    }
    fragColor = vec4(color, 1.0);
}
)";

// Position and model columns use the same locations as in kLitVertex, so the same vertex layout
// can feed both; location 1, the normal, is left out.
const char* const kShadowVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0));
}
)";

// Writes no colour; depth comes from the rasteriser without any code here.
const char* const kShadowFragment = R"(void main() {}
)";

// Needs no vertex buffer. Vertex numbers 0, 1 and 2 give p = (0,0), (2,0) and (0,2), which become
// clip corners (-1,-1), (3,-1) and (-1,3). The part inside the screen has vUv from 0 to 1.
const char* const kPostVertex = R"(out vec2 vUv;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Tint comes first, then saturation, then the vignette, so the vignette colour is neither tinted
// nor greyed. Distance is scaled to be 1 in the corners at any aspect; a smoothness of 0.4 starts
// the fade at 0.6. The cap of 0.99 keeps the two edges of smoothstep apart, since its result is
// undefined when they meet.
const char* const kPostFragment = R"(in vec2 vUv;
uniform sampler2D uScene;
#ifndef GL_ES
uniform sampler2DMS uSceneSamples;  // read in place of uScene when uSamples > 1 (OpenGL ES 3.0 has none)
#endif
uniform int uSamples;               // the multisampled picture is the frame's size: no resolve pass
uniform vec3 uTint;
uniform float uSaturation;
uniform float uVignette;            // 0: none, 1: the corners fully in the vignette colour
uniform float uVignetteSmoothness;  // how far in from the corners it fades (0-1)
uniform vec3 uVignetteColor;
uniform float uAspect;          // width / height
out vec4 fragColor;
vec3 SceneColor() {
#ifndef GL_ES
    if (uSamples > 1) {
        ivec2 p = ivec2(gl_FragCoord.xy);
        vec3 sum = vec3(0.0);
        for (int i = 0; i < uSamples; ++i) sum += texelFetch(uSceneSamples, p, i).rgb;
        return sum / float(uSamples);
    }
#endif
    return texture(uScene, vUv).rgb;
}
void main() {
    vec3 c = SceneColor() * uTint;
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = mix(vec3(luma), c, uSaturation);
    if (uVignette > 0.0) {
        vec2 d = (vUv - 0.5) * vec2(uAspect, 1.0) / (0.5 * length(vec2(uAspect, 1.0)));
        float inner = clamp(1.0 - uVignetteSmoothness, 0.0, 0.99);
        float amount = clamp(uVignette, 0.0, 1.0) * smoothstep(inner, 1.0, length(d));
        c = mix(c, uVignetteColor, amount);
    }
    fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Pixel y grows downwards and clip y upwards, hence the flip: on an 800 x 600 screen, pixel (400,
// 150) lands at clip (0, 0.5).
const char* const kUiVertex = R"(layout(location = 0) in vec2 aPosition;  // pixels from the top-left
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;     // 0 image, 1 regular text, 2 bold text
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out float vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMode = aMode;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The mode arrives as an interpolated float, so it is compared with the halves between its values.
// For text, 0.5 in the distance field is the glyph's outline, and fwidth fits the soft band to the
// size on screen. The lower clamp keeps the band from closing to nothing where the field is flat,
// which would leave smoothstep undefined.
const char* const kUiFragment = R"(in vec2 vUv;
in vec4 vColor;
in float vMode;
uniform sampler2D uImage;
uniform sampler2D uRegular;
uniform sampler2D uBold;
out vec4 fragColor;
void main() {
    if (vMode < 0.5) {
        fragColor = texture(uImage, vUv) * vColor;
        return;
    }
    float d = vMode < 1.5 ? texture(uRegular, vUv).r : texture(uBold, vUv).r;
    float w = clamp(fwidth(d) * 0.7, 0.004, 0.25);
    float a = smoothstep(0.5 - w, 0.5 + w, d);
    fragColor = vec4(vColor.rgb, vColor.a * a);
}
)";

}  // namespace engine::shaders
