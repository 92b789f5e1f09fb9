#version 440

// A band of light across a rounded rectangle, brightest in its middle and clear at its two ends.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // Straight, not premultiplied.
    vec3 tint;
    float strength;
    vec2 size;
    float radius;
    // 0 with the band just left of the rectangle, 1 with it just right of it.
    float progress;
};

void main()
{
    vec2 point = qt_TexCoord0 * size;

    float bandWidth = size.x * 0.5;
    float middle = progress * (size.x + bandWidth) - bandWidth * 0.5;
    float light = clamp(1.0 - abs(point.x - middle) / (bandWidth * 0.5), 0.0, 1.0);

    // How far outside the rounded corners, in pixels; the edge is smoothed over one pixel.
    vec2 corner = abs(point - size * 0.5) - (size * 0.5 - vec2(radius));
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
    float inside = clamp(0.5 - outside, 0.0, 1.0);

    fragColor = vec4(tint, 1.0) * strength * light * inside * qt_Opacity;
}
