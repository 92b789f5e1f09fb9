#version 440

layout(location = 0) in vec2 offset;
layout(location = 1) in vec2 textureCoordinate;

layout(location = 0) out vec2 place;
layout(location = 1) out float opacity;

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

void main()
{
    place = textureCoordinate;
    opacity = frame.opacity;
    gl_Position = frame.matrix * vec4(offset, 0.0, 1.0);
}
