#version 440

layout(location = 0) in vec2 anchor;
layout(location = 1) in vec4 corner; // offset from the anchor, units per texel
layout(location = 2) in vec2 texel;
layout(location = 3) in vec4 faceColor;
layout(location = 4) in vec4 rimColor;
layout(location = 5) in vec4 manner; // scaled, turns with the camera, rim width, softness

layout(location = 0) out vec4 place; // texture coordinate, edge sharpness, rim width in texels
layout(location = 1) flat out vec4 tint;
layout(location = 2) flat out vec4 rimTint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    vec2 origin;
    vec2 right;
    vec2 texelSize;
    float markerScale;
    float unitsPerPixel;
    float seconds;
    float opacity;
} frame;

const float reachInTexels = 16.0;

void main()
{
    float unit = mix(1.0, frame.markerScale, manner.x);
    vec2 right = mix(vec2(1.0, 0.0), frame.right, manner.y);
    vec2 offset = right * corner.x + vec2(-right.y, right.x) * corner.y;
    gl_Position = frame.matrix * vec4(anchor - frame.origin + offset * unit, corner.z * unit, 1.0);

    // An edge is blurred over one pixel, as far as the distance field reaches beyond the rim.
    float rim = manner.z * reachInTexels;
    float texelsPerPixel = frame.unitsPerPixel * clamp(gl_Position.w, 0.7, 1.6) / (corner.w * unit);
    float blur = min(texelsPerPixel + manner.w * 2.0 * reachInTexels, 2.0 * (reachInTexels - rim));
    place = vec4(texel * frame.texelSize, 1.0 / blur, rim);

    tint = vec4(faceColor.rgb, 1.0) * faceColor.a * frame.opacity;
    rimTint = vec4(rimColor.rgb, 1.0) * rimColor.a * frame.opacity;
}
