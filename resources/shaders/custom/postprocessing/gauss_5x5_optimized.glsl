// A 5x5 Gaussian blur in nine reads: the outer ones land between two texels, which the filter weighs for free.
// With TRANSITION, _LerpVal blends from _SharpTex (0) to a source that is already blurred (1).

uniform sampler2D _SharpTex;
uniform float _LerpVal;

varying vec2 uv;

#ifdef VERTEX
void main() {
  gl_Position = worldToClip * vec4(position, 1.0);
  uv = texCoord;
}
#else
// The weights 1 4 6 4 1 as three reads.
vec4 BlurredRow(vec2 centre, float reach) {
  return texture(_MainTex, centre) * 0.375 +
         (texture(_MainTex, centre - vec2(reach, 0.0)) + texture(_MainTex, centre + vec2(reach, 0.0))) * 0.3125;
}

void main() {
#ifdef TRANSITION
  result = mix(texture(_SharpTex, uv), texture(_MainTex, uv), _LerpVal);
#else
  vec2 reach = 1.2 / vec2(textureSize(_MainTex, 0));
  result = BlurredRow(uv, reach.x) * 0.375 +
           (BlurredRow(uv - vec2(0.0, reach.y), reach.x) + BlurredRow(uv + vec2(0.0, reach.y), reach.x)) * 0.3125;
#endif
}
#endif
