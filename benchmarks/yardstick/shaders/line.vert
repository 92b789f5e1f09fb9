#version 440

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 outwards; // marker units
layout(location = 2) in vec3 shape; // which end, which side, half the length in half widths
layout(location = 3) in vec4 color;

layout(location = 0) out vec3 place; // along from the middle and across, in half widths; a pixel in them
layout(location = 1) flat out float halfLength;
layout(location = 2) flat out vec4 tint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    float markerUnit;
    float pixelsPerUnit;
    float areaAlpha;
    float pinSize;
} frame;

void main()
{
    gl_Position = frame.matrix * vec4(position + outwards * frame.markerUnit, 0.0, 1.0);
    float halfWidthPixels = length(outwards) * 0.70710678 * frame.markerUnit * frame.pixelsPerUnit / gl_Position.w;
    place = vec3(shape.x * (shape.z + 1.0), shape.y, 1.0 / halfWidthPixels);
    halfLength = shape.z;
    tint = vec4(color.rgb, 1.0) * color.a;
}
