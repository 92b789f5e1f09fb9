#version 440

layout(location = 0) in vec2 position;
layout(location = 1) in vec4 fromColor;
layout(location = 2) in vec4 toColor;
layout(location = 3) in vec4 timing; // fade start, pulse start, begin alpha, end alpha
layout(location = 4) in vec2 outward; // in pixels, for the clear rim of a soft edge

layout(location = 0) out vec4 tint;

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

// A fade takes one second, and so does each half of a pulse.
void main()
{
    vec4 color = mix(fromColor, toColor, smoothstep(0.0, 1.0, frame.seconds - timing.x));

    float pulsing = max(frame.seconds - timing.y, 0.0);
    float swing = 0.5 + 0.5 * cos(3.14159265 * max(pulsing - 1.0, 0.0));
    color.a = mix(color.a, mix(timing.z, timing.w, swing), smoothstep(0.0, 1.0, pulsing));

    float isInside = step(dot(outward, outward), 0.0);
    tint = vec4(color.rgb, 1.0) * color.a * frame.opacity * isInside;
    vec2 ground = position - frame.origin;
    float pixel = frame.unitsPerPixel * clamp((frame.matrix * vec4(ground, 0.0, 1.0)).w, 0.7, 1.6);
    gl_Position = frame.matrix * vec4(ground + outward * pixel, 0.0, 1.0);
}
