#pragma once

namespace Dravik::VelantoConnect {

/// Something that a selection tool can pick.
class ISelectable
{
public:
    virtual ~ISelectable() = default;
    virtual void Select() = 0;
};

} // namespace Dravik::VelantoConnect
