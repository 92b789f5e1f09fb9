#pragma once

namespace Dravik::VelantoConnect {

/// Hands a camera to those who should not know where it comes from.
template <typename Camera>
class CameraProvider
{
public:
    explicit CameraProvider(Camera* camera)
        : m_camera(camera)
    {}
    virtual ~CameraProvider() = default;

    virtual Camera* Provide() const { return m_camera; }

private:
    Camera* m_camera;
};

} // namespace Dravik::VelantoConnect
