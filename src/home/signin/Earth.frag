#version 440

// A lit globe with a thin atmosphere, drawn into a square.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float spin;
    vec4 glow;
};

// White where there is land; longitude across, latitude down.
layout(binding = 1) uniform sampler2D land;

const float Pi = 3.14159265;
const float GlobeShare = 0.82;
const float Tilt = 0.45;
const float StartLongitude = 40.0 / 360.0;
const vec3 Sun = vec3(-0.5, 0.55, 0.67);
const vec3 Sea = vec3(0.04, 0.13, 0.25);
const vec3 Ground = vec3(0.22, 0.47, 0.68);

void main()
{
    vec2 point = (qt_TexCoord0 * 2.0 - 1.0) * vec2(1.0, -1.0) / GlobeShare;
    float radius = length(point);
    vec3 normal = vec3(point, sqrt(max(0.0, 1.0 - radius * radius)));

    vec3 onGlobe = vec3(normal.x, normal.y * cos(Tilt) + normal.z * sin(Tilt),
                        normal.z * cos(Tilt) - normal.y * sin(Tilt));
    vec2 place = vec2(fract(atan(onGlobe.x, onGlobe.z) / (2.0 * Pi) + 0.5 + StartLongitude - spin),
                      0.5 - asin(clamp(onGlobe.y, -1.0, 1.0)) / Pi);

    vec3 surface = mix(Sea, Ground, texture(land, place).r);
    surface *= 0.25 + 0.85 * max(0.0, dot(normal, Sun));
    surface += glow.rgb * 0.55 * pow(1.0 - normal.z, 3.0);

    float halo = 0.45 * pow(clamp((1.0 - radius * GlobeShare) / (1.0 - GlobeShare), 0.0, 1.0), 3.0);
    float inside = 1.0 - smoothstep(0.995, 1.0, radius);
    fragColor = mix(vec4(glow.rgb, 1.0) * halo, vec4(surface, 1.0), inside) * qt_Opacity;
}
