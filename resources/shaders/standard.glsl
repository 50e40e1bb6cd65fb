// Nearly everything is drawn with this. Light is worked out per vertex, which is exact on flat faces.
// Keywords: LIT, FOG, TEXTURED, GLYPH (the texture's one channel is coverage), ADDITIVE.

varying vec4 color;
#ifdef TEXTURED
varying vec2 uv;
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
}
#else
void main() {
  result = color;
#if defined(GLYPH)
  result *= texture(_MainTex, uv).r;
#elif defined(TEXTURED)
  result *= texture(_MainTex, uv, MipBias);
#endif
#ifdef FOG
  result.rgb = Fogged(result, fog);
#endif
#ifdef ADDITIVE
  result.a = 0.0;
#endif
}
#endif
