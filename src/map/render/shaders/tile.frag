#version 440

layout(location = 0) in vec2 place;
layout(location = 1) in float opacity;

layout(location = 0) out vec4 color;

layout(binding = 1) uniform sampler2D picture;

void main()
{
    color = texture(picture, place) * opacity;
}
