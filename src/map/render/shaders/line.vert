#version 440

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 segment; // direction, length, length of the line before it
layout(location = 2) in vec4 shape; // corner, width, drop
layout(location = 3) in vec4 lineColor;
layout(location = 4) in vec4 arrowColor;

layout(location = 0) out vec4 place; // before the start, past the end, across, one pixel; in half widths
layout(location = 1) out vec2 arrows; // phase, spacing in half widths
layout(location = 2) flat out vec4 tint;
layout(location = 3) flat out vec4 arrowTint;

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

const float arrowsPerSecond = 1.2;

void main()
{
    float halfWidth = 0.5 * shape.z * frame.markerScale;
    vec3 center = vec3(position - frame.origin, -shape.w * 2.0 * halfWidth);
    float pixel = frame.unitsPerPixel * clamp((frame.matrix * vec4(center, 1.0)).w, 0.7, 1.6) / halfWidth;

    vec2 reach = shape.xy * (1.0 + pixel);
    vec2 left = vec2(-segment.y, segment.x);
    center.xy += (segment.xy * reach.x + left * reach.y) * halfWidth;
    gl_Position = frame.matrix * vec4(center, 1.0);

    float span = segment.z / halfWidth;
    float atEnd = step(0.0, shape.x);
    place = vec4(-reach.x - span * atEnd, reach.x - span * (1.0 - atEnd), reach.y, pixel);

    // A power of two, so that the arrows keep their places on the ground while the camera rises or sinks.
    float spacing = exp2(ceil(log2(halfWidth * 4.5)));
    float phase = fract(segment.w / spacing) - fract(frame.seconds * arrowsPerSecond);
    arrows = vec2(phase - place.x * halfWidth / spacing, spacing / halfWidth);

    tint = vec4(lineColor.rgb, 1.0) * lineColor.a * frame.opacity;
    arrowTint = arrowColor;
}
