/*
 * Lets editor code ask for a tool's picture by its role instead of by icon name. The abstract
 * class has a pure getter per tool, and the concrete class answers each with a string literal,
 * which becomes a `Sprite` through the implicit `const char*` constructor. Nothing is drawn here:
 * such a `Sprite` holds just the name, and pixels are made when `Render` is called.
 */
#pragma once

#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

/// The icons of the editor's tools.
class IResourceIconProvider
{
public:
    virtual ~IResourceIconProvider() = default;

    virtual Sprite GetPointerIcon() const = 0;
    virtual Sprite GetAreaSelectionIcon() const = 0;
    virtual Sprite GetPinIcon() const = 0;
    virtual Sprite GetMagicPointerIcon() const = 0;
    virtual Sprite GetColorBucketIcon() const = 0;
    virtual Sprite GetLineIcon() const = 0;
    virtual Sprite GetShapeIcon() const = 0;
    virtual Sprite GetTextIcon() const = 0;
    virtual Sprite GetKMLIcon() const = 0;
    virtual Sprite GetPOIIcon() const = 0;
    virtual Sprite GetPathPointIcon() const = 0;
};

class ToolbarGeneralResourceIconProvider : public IResourceIconProvider
{
public:
    Sprite GetPointerIcon() const override { return "near_me"; }
    Sprite GetAreaSelectionIcon() const override { return "pentagon"; }
    Sprite GetPinIcon() const override { return "place"; }
    Sprite GetMagicPointerIcon() const override { return "auto_fix_high"; }
    Sprite GetColorBucketIcon() const override { return "format_color_fill"; }
    Sprite GetLineIcon() const override { return "timeline"; }
    Sprite GetShapeIcon() const override { return "category"; }
    Sprite GetTextIcon() const override { return "title"; }
    Sprite GetKMLIcon() const override { return "upload_file"; }
    Sprite GetPOIIcon() const override { return "push_pin"; }
    Sprite GetPathPointIcon() const override { return "commit"; }
    // Not part of the interface, so a caller needs the concrete type to reach it.
    Sprite GetGroupIcon() const { return "scatter_plot"; }
};

} // namespace Dravik::VelantoConnect
