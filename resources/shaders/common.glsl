// Put before every shader. A shader file holds both stages, under VERTEX and FRAGMENT; a material's keywords are defined
// too. Colours leave a fragment shader multiplied by their alpha unless the material blends otherwise.

uniform mat4 objectToWorld;
uniform mat4 worldToClip;
uniform vec4 objectTint;
uniform vec3 cameraPosition;

uniform vec3 towardsSun;
uniform vec3 sunColor;
uniform vec3 ambientAbove;
uniform vec3 ambientBelow;
uniform vec3 skyTop;
uniform vec3 fogColor;
uniform vec2 fogLine;  // thickness = distance * x + y

// A plain colour laid over the whole picture, as the interface's dimmer under a board would be, at no cost of a pass of
// its own: rgb premultiplied, a the share of what lies under it that shows through. (0, 0, 0, 1) changes nothing.
uniform vec4 veil;
// 1 where the colour blends over what lies under it by its alpha, 0 where it replaces it.
uniform float veilByAlpha;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTexPlacement;  // scale, offset

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 normal;
#else
#define varying in
out vec4 result;
#endif

vec3 Ambient(vec3 facing) { return mix(ambientBelow, ambientAbove, facing.y * 0.5 + 0.5); }
vec3 Lambert(vec3 facing) { return Ambient(facing) + sunColor * max(dot(facing, towardsSun), 0.0); }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }
// Laid over each colour as it is drawn, the veil comes out as if laid over the finished picture.
vec3 Veiled(vec4 color) { return color.rgb * veil.a + veil.rgb * mix(1.0, color.a, veilByAlpha); }
vec3 Fogged(vec4 color, float thickness) { return mix(color.rgb, fogColor * color.a, clamp(thickness, 0.0, 1.0)); }
