#version 440

layout(location = 0) in vec3 place;
layout(location = 1) flat in float halfLength;
layout(location = 2) flat in vec4 tint;

layout(location = 0) out vec4 color;

void main()
{
    // Round at the ends, blurred over a pixel at the edges.
    float fromAxis = length(vec2(max(abs(place.x) - halfLength, 0.0), place.y));
    color = tint * clamp((1.0 - fromAxis) / place.z + 0.5, 0.0, 1.0);
}
