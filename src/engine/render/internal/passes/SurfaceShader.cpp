/*
 * Turns a material, a mesh and a view into the shader program and uniforms for the draws that
 * follow. Begin hands the view and the sky to the programs, then Use or UseMarker picks one,
 * leaves it in use and adds what depends on the material or mesh, so Begin has to come first for
 * each view. The placing code goes in front of both vertex shaders, so that surfaces and the marks
 * on their edges agree on where a vertex lies.
 */
#include "engine/render/internal/passes/SurfaceShader.h"

#include <string>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Where an instance puts a vertex, in world space.
constexpr std::string_view PlacingSource = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;
uniform vec3 stretchAxes, meshExtents;
vec3 scale, endScale;

vec3 Placed() {
    scale = sqrt(rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz);
    // Along a stretch axis the ends of the mesh take the smallest scale, and its middle takes up the rest.
    endScale = mix(scale, vec3(min(scale.x, min(scale.y, scale.z))), stretchAxes);
    vec3 end = sign(position) * meshExtents;
    return vec4(end + (position - end) * endScale / scale, 1.0) * rows;
}
)";

// Light is worked out per vertex and reaches the pixels within tint. The normal is divided by both
// scales because the rows multiply by scale once more, which leaves a division by endScale, as a
// normal needs. With a scale of (2, 1, 1) and no stretching, (1, 1, 0) becomes (0.25, 1, 0), and
// the rows make it (0.5, 1, 0) before it is normalized.
constexpr std::string_view VertexSource = R"(
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
layout(location = 7) in vec4 instanceColor;

uniform vec3 sunDirection, sunLight, skyLight, groundLight;
uniform vec2 tiling;
uniform float glow, worldMapped;

out vec4 tint;
out vec4 normalAndFog;
#ifdef TEXTURED
out vec2 texel;
#endif

void main() {
    vec3 world = Placed();
    vec3 n = normalize(vec4(normal / (endScale * scale), 0.0) * rows);

    // The sun wraps round a little, as on soft plastic.
    float sun = max(dot(n, sunDirection) * 0.8 + 0.2, 0.0);
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunLight * sun;
    tint = vertexColor * instanceColor;
    // Shade deepens a colour rather than greying it.
    light = mix(light, vec3(1.0), tint.rgb * 0.3 * step(light, vec3(1.0)));
    tint.rgb *= mix(light, vec3(1.0), glow);
    normalAndFog = vec4(n, FogAt(world));

#ifdef TEXTURED
    vec3 facing = abs(n);
    vec2 planar = facing.y > 0.5 ? world.xz : facing.x > facing.z ? world.zy : world.xy;
    texel = mix(uv, planar, worldMapped) * tiling;
#endif
    gl_Position = Project(world);
}
)";

// The result's colour is already multiplied by its alpha. With covers at 0 the alpha written is 0
// while the colour stays, so additive light does not hide what is behind it. The map's colour is
// divided by its alpha first, as the last line multiplies by it again; the floor of 0.002 avoids a
// division by zero where the map is empty.
constexpr std::string_view FragmentSource = R"(
uniform vec3 toCamera, halfway;
uniform float gloss, fogged, covers;

in vec4 tint;
in vec4 normalAndFog;
#ifdef TEXTURED
uniform sampler2D baseMap;
in vec2 texel;
#endif
out vec4 result;

void main() {
#ifdef TEXTURED
    vec4 map = texture(baseMap, texel);
    vec3 color = tint.rgb * map.rgb / max(map.a, 0.002);
    float alpha = tint.a * map.a;
#elif defined(MATTE)
    vec3 color = tint.rgb;
    float alpha = tint.a;
#else
    vec3 n = normalize(normalAndFog.xyz);
    float highlight = smoothstep(0.9, 1.0, dot(n, halfway));
    float rim = 1.0 - abs(dot(n, toCamera));
    // The rim deepens the colour, which tells a limb from the body behind it. Level ground is always seen at a slant,
    // and is spared.
    rim *= rim * min(1.0, 6.0 - 6.0 * n.y);
    vec3 color = mix(tint.rgb, tint.rgb * tint.rgb * vec3(0.66, 0.68, 0.76), min(rim * 2.2, 1.2) * gloss);
    color = mix(color, vec3(1.0), gloss * highlight * highlight);
    float alpha = tint.a;
#endif
    float fog = clamp(normalAndFog.w, 0.0, 1.0) * fogged;
    // Added light fades in the fog; anything else takes its colour.
    color = mix(color * (1.0 - fog), Fogged(color, fog, gl_FragCoord.y), covers);
    result = vec4(color, covers) * alpha;
}
)";

// An edge is drawn a little nearer the eye than it is, so that the faces it joins do not hide it, while whatever
// stands in front of it still does: hidden edges, such as those on the far side of a round shape, need no smoothing.
constexpr std::string_view MarkerVertexSource = R"(
uniform vec3 eye;
const float Nearer = 0.03;
void main() { gl_Position = Project(mix(Placed(), eye, Nearer)); }
)";

constexpr std::string_view MarkerFragmentSource = R"(
out vec4 result;
void main() { result = vec4(0.0); }
)";

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

}  // namespace

SurfaceShader::Instance SurfaceShader::Instance::Of(const Mat4& matrix, Color color) {
    // GLM stores columns, so transposing makes each row one Vec4. The fourth row is dropped, which
    // suits only matrices without perspective. A move by 5 along x gives a first row of (1, 0, 0,
    // 5), whose product with (x, y, z, 1) is x + 5.
    const Mat4 rows = glm::transpose(matrix);
    return {{rows[0], rows[1], rows[2]}, Color32::From(color)};
}

gl::Geometry SurfaceShader::MakeGeometry() {
    using enum gl::Attribute;
    // The order follows the shader's locations: 0 to 3 for the vertex, 4 to 6 for the rows, since
    // a mat3x4 takes one location per column, and 7 for the instance's colour. Change it together
    // with Vertex, Instance and the layouts.
    return gl::Geometry({Float3, Float3, Float2, Bytes}, {Float4, Float4, Float4, Bytes});
}

SurfaceShader::SurfaceShader()
    : _plain(std::string(PlacingSource) + std::string(VertexSource), FragmentSource, View::ShaderPrelude()),
      _matte(std::string(PlacingSource) + std::string(VertexSource), FragmentSource,
             "#define MATTE\n" + std::string(View::ShaderPrelude())),
      _textured(std::string(PlacingSource) + std::string(VertexSource), FragmentSource,
                "#define TEXTURED\n" + std::string(View::ShaderPrelude())),
      _marker(std::string(PlacingSource) + std::string(MarkerVertexSource), MarkerFragmentSource,
              View::ShaderPrelude()) {}

void SurfaceShader::Begin(const View& view) const {
    const Sky& sky = view.settings().sky();
    const Vec3 sun = Math::Normalized(sky.sunDirection);
    _marker.Use();
    view.SetUniforms(_marker);
    _marker.Set("eye", view.position());
    // Uniforms belong to a program, so each of the three needs its own copy, whichever of them Use
    // picks later.
    for (const gl::Program* program : {&_plain, &_matte, &_textured}) {
        program->Use();
        view.SetUniforms(*program);
        program->Set("sunDirection", sun);
        program->Set("sunLight", Rgb(sky.sunLight));
        program->Set("skyLight", Rgb(sky.skyLight));
        program->Set("groundLight", Rgb(sky.groundLight));
        // One direction serves the whole view, rather than one per pixel. With the sun at (0, 1,
        // 0) and the view facing (0, 0, -1), halfway is about (0, 0.71, 0.71).
        program->Set("toCamera", -view.forward());
        program->Set("halfway", Math::Normalized(sun - view.forward()));
    }
}

void SurfaceShader::Use(const Material& material, const Mesh* mesh) const {
    // Glow takes gloss away: 0.8 with a glow of 0.25 leaves 0.6, and a full glow leaves none, so
    // that an untextured material falls to the matte program. A texture wins over gloss, as the
    // textured variant has no highlight.
    const float gloss = material.gloss * (1 - material.glow);
    const gl::Program& program = material.texture ? _textured : gloss > 0 ? _plain : _matte;
    program.Use();
    // Zeros for no mesh make endScale equal to scale, so positions pass through unstretched.
    program.Set("stretchAxes", mesh ? mesh->stretchAxes() : Vec3());
    program.Set("meshExtents", mesh ? mesh->bounds().extents : Vec3());
    program.Set("gloss", gloss);
    program.Set("glow", material.glow);
    program.Set("fogged", material.fogged ? 1.0f : 0.0f);
    program.Set("covers", material.additive ? 0.0f : 1.0f);
    if (!material.texture) return;

    // Planar coordinates and a tiling such as (4, 1) run past 1, so the picture has to repeat.
    const bool repeats = material.worldMapped || material.tiling != Vec2(1);
    material.texture->Bind(repeats ? Texture::Sampling::Tiled : Texture::Sampling::Scaled);
    program.Set("tiling", material.tiling);
    program.Set("worldMapped", material.worldMapped ? 1.0f : 0.0f);
}

void SurfaceShader::UseMarker(const Mesh* mesh) const {
    _marker.Use();
    // These must match what Use sets for the same mesh, or the marks would miss the stretched
    // surface.
    _marker.Set("stretchAxes", mesh ? mesh->stretchAxes() : Vec3());
    _marker.Set("meshExtents", mesh ? mesh->bounds().extents : Vec3());
}

}  // namespace engine
