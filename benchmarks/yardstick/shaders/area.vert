#version 440

layout(location = 0) in vec2 position;

layout(location = 0) flat out vec4 tint;

layout(std140, binding = 0) uniform Frame {
    mat4 matrix;
    float markerUnit;
    float pixelsPerUnit;
    float areaAlpha;
    float pinSize;
} frame;

void main()
{
    gl_Position = frame.matrix * vec4(position, 0.0, 1.0);
    tint = vec4(0.0, 0.0, 1.0, 1.0) * frame.areaAlpha;
}
