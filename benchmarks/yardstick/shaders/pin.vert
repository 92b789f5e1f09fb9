#version 440

layout(location = 0) in vec2 anchor;
layout(location = 1) in vec3 corner; // marker units: across, along the ground, up
layout(location = 2) in vec2 texel;

layout(location = 0) out vec4 place; // texture coordinate, edge sharpness, rim width in texels
layout(location = 1) flat out vec4 tint;
layout(location = 2) flat out vec4 rimTint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    float markerUnit;
    float pixelsPerUnit;
    float areaAlpha;
    float pinSize;
} frame;

const float quadTexels = 54.0;
const float rimTexels = 2.0;

void main()
{
    gl_Position = frame.matrix * vec4(anchor + corner.xy * frame.markerUnit, corner.z * frame.markerUnit, 1.0);
    float texelsPerPixel = quadTexels * gl_Position.w / (frame.pinSize * frame.markerUnit * frame.pixelsPerUnit);
    place = vec4(texel, 1.0 / texelsPerPixel, rimTexels);
    tint = vec4(1.0, 0.0, 0.0, 1.0);
    rimTint = vec4(1.0);
}
