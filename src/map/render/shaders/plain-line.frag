#version 440

// line.frag for a mesh of lines none of which has arrows: the same picture without working them out.

layout(location = 0) in vec4 place;
layout(location = 2) flat in vec4 tint;

layout(location = 0) out vec4 color;

void main()
{
    float fromAxis = length(vec2(max(max(place.x, place.y), 0.0), place.z));
    color = tint * clamp((1.0 - fromAxis) / place.w + 0.5, 0.0, 1.0);
}
