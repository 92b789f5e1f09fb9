#version 440

layout(location = 0) in vec4 place;
layout(location = 1) in vec2 arrows;
layout(location = 2) flat in vec4 tint;
layout(location = 3) flat in vec4 arrowTint;

layout(location = 0) out vec4 color;

float inside(float depth)
{
    return clamp(depth / place.w + 0.5, 0.0, 1.0);
}

void main()
{
    float fromAxis = length(vec2(max(max(place.x, place.y), 0.0), place.z));

    float fromChevron = abs((fract(arrows.x) - 0.5) * arrows.y + abs(place.z));
    float arrow = inside(0.4 - fromChevron) * inside(0.7 - fromAxis) * arrowTint.a;

    color = vec4(mix(tint.rgb, arrowTint.rgb * tint.a, arrow), tint.a) * inside(1.0 - fromAxis);
}
