#version 440

layout(location = 0) in vec4 place;
layout(location = 1) flat in vec4 tint;
layout(location = 2) flat in vec4 rimTint;

layout(location = 0) out vec4 color;

layout(binding = 1) uniform sampler2D atlas;

void main()
{
    // How deep inside the outline, in texels: red holds it finely within 2 texels, green coarsely within 16.
    vec2 depths = (texture(atlas, place.xy).rg - 0.5) * vec2(4.0, 32.0);
    float depth = abs(depths.y) < 1.0 ? depths.x : depths.y;

    vec2 covered = clamp(vec2(depth, depth + place.w) * place.z + 0.5, 0.0, 1.0);
    color = mix(rimTint * covered.y, tint, covered.x);
}
