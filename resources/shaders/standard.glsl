// Nearly everything is drawn with this. Light is worked out per vertex, which is exact on flat faces.
// Keywords: LIT, FOG, TEXTURED, GLYPH (the texture's one channel is coverage), ADDITIVE, ROUNDED (the interface's
// rounded corners: the normal holds how far the point lies beyond its corner's centre, each axis outwards, and the
// radius, in pixels; a plain shape's first texture coordinate is the width of the band that is drawn along its edge).

varying vec4 color;
#ifdef TEXTURED
varying vec2 uv;
#endif
#ifdef ROUNDED
varying vec3 rounding;
#ifndef TEXTURED
varying float band;
#endif
#endif
#ifdef FOG
varying float fog;
#endif

#ifdef VERTEX
void main() {
  gl_Position = worldToClip * (objectToWorld * vec4(position, 1.0));
  color = Premultiplied(vertexColor * objectTint * _Color);
#ifdef LIT
  // A vertex without a normal glows, so that lamps need no material of their own.
  if (normal != vec3(0.0)) color.rgb *= Lambert(normalize(mat3(objectToWorld) * normal));
#endif
#ifdef TEXTURED
  uv = texCoord * _MainTexPlacement.xy + _MainTexPlacement.zw;
#endif
#ifdef FOG
  fog = gl_Position.w * fogLine.x + fogLine.y;
#endif
#ifdef ROUNDED
  rounding = normal;
#ifndef TEXTURED
  band = texCoord.x;
#endif
#endif
}
#else
void main() {
  result = color;
#if defined(GLYPH)
  result *= texture(_MainTex, uv).r;
#elif defined(TEXTURED)
  result *= texture(_MainTex, uv);
#endif
#ifdef ROUNDED
  // The distance beyond the edge, negative inside, over which the edge fades out in a pixel.
  float beyond = length(max(rounding.xy, 0.0)) + min(max(rounding.x, rounding.y), 0.0) - rounding.z;
  float cover = clamp(0.5 - beyond, 0.0, 1.0);
#ifndef TEXTURED
  if (band > 0.0) cover *= clamp(0.5 + beyond + band, 0.0, 1.0);
#endif
  result *= cover;
#endif
#ifdef FOG
  result.rgb = Fogged(result, fog);
#endif
#ifdef ADDITIVE
  // What is added may go past white, which a veil over the finished picture would dim but one laid here would not, so
  // that a picture with it cannot take one.
  result.a = 0.0;
#else
  result.rgb = Veiled(result);
#endif
}
#endif
