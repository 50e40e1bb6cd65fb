// The shader with selectable features, used for car paint; UniversalShaderUtility sets its keywords.

uniform sampler2D _BumpMap;
uniform sampler2D _Cube;  // the surroundings, as a panorama
uniform float _Shininess;
uniform float _Specular;
uniform float _Reflectivity;
uniform float _Cutoff;
uniform float _Brighten;  // a share added to its colour

#if defined(LIGHTING_LAMBERT) || defined(LIGHTING_BLINNPHONG) || defined(LIGHTING_ORENNAYAR)
#define LIT_PER_PIXEL
#endif

varying vec4 color;
varying vec2 uv;
varying vec3 worldNormal;
varying vec3 towardsEye;
varying float fog;

#ifdef VERTEX
void main() {
  vec4 world = objectToWorld * vec4(position, 1.0);
  gl_Position = worldToClip * world;
  worldNormal = normalize(mat3(objectToWorld) * normal);
  towardsEye = cameraPosition - world.xyz;
  uv = texCoord * _MainTexPlacement.xy + _MainTexPlacement.zw;
  fog = gl_Position.w * fogLine.x + fogLine.y;
  color = objectTint * vec4(vec3(1.0 + _Brighten), 1.0);
#ifdef USE_COLOR
  color *= _Color;
#endif
#ifdef USE_VC
  color *= vertexColor;
#endif
#ifdef LIGHTING_VERTEXLIT
  color.rgb *= Lambert(worldNormal);
#endif
}
#else

// Meshes carry no tangents, so the texture's directions are found from how it changes across the screen.
vec3 Bumped(vec3 facing) {
  vec3 acrossY = cross(dFdy(-towardsEye), facing), acrossX = cross(facing, dFdx(-towardsEye));
  vec3 tangent = acrossY * dFdx(uv.x) + acrossX * dFdy(uv.x);
  vec3 bitangent = acrossY * dFdx(uv.y) + acrossX * dFdy(uv.y);
  float scale = inversesqrt(max(max(dot(tangent, tangent), dot(bitangent, bitangent)), 1e-20));
  return normalize(mat3(tangent * scale, bitangent * scale, facing) * (texture(_BumpMap, uv).xyz * 2.0 - 1.0));
}

vec3 OrenNayar(vec3 facing, vec3 eye) {
  const float Smooth = 0.78, Rough = 0.33;
  float sun = dot(facing, towardsSun), view = dot(facing, eye);
  float backScatter = max(dot(towardsSun, eye) - sun * view, 0.0) / max(max(sun, view), 0.01);
  return Ambient(facing) + sunColor * max(sun, 0.0) * (Smooth + Rough * backScatter);
}

vec3 Surroundings(vec3 direction) {
#ifdef USE_REFLECTIONS
  const float Pi = 3.14159265;
  return texture(_Cube, vec2(atan(direction.x, direction.z) / (2.0 * Pi) + 0.5, acos(clamp(direction.y, -1.0, 1.0)) / Pi)).rgb;
#else
  return mix(ambientBelow, mix(fogColor, skyTop, clamp(direction.y * 1.5, 0.0, 1.0)), smoothstep(-0.08, 0.04, direction.y));
#endif
}

void main() {
  vec4 surface = color;
#ifdef USE_TEXTURE
  vec4 texel = texture(_MainTex, uv);
  surface *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifdef _ALPHATEST_ON
  if (surface.a < _Cutoff) discard;
#endif

  vec3 facing = normalize(worldNormal), eye = normalize(towardsEye);
#if defined(USE_BUMPMAP) && defined(LIT_PER_PIXEL)
  facing = Bumped(facing);
#endif
#if defined(LIGHTING_ORENNAYAR)
  surface.rgb *= OrenNayar(facing, eye);
#elif defined(LIT_PER_PIXEL)
  surface.rgb *= Lambert(facing);
#endif
#if defined(USE_REFLECTIONS) || defined(USE_SKYBOX)
  float grazing = 1.0 - max(dot(facing, eye), 0.0);
  surface.rgb = mix(surface.rgb, Surroundings(reflect(-eye, facing)), _Reflectivity * (0.3 + 0.7 * grazing * grazing));
#endif
#ifdef LIGHTING_BLINNPHONG
  surface.rgb += sunColor * _Specular * pow(max(dot(facing, normalize(eye + towardsSun)), 0.0), max(_Shininess, 1.0));
#endif

  result = vec4(Fogged(vec4(surface.rgb, 1.0), fog), surface.a);
#if defined(_ALPHAPREMULTIPLY_ON)
  result = Premultiplied(result);
#elif !defined(_ALPHABLEND_ON)
  result.a = 1.0;
#endif
}
#endif
