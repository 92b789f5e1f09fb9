#pragma once

#include "editor/toolbox/ITool.h"

namespace Dravik::VelantoConnect {

/// Holds the colour of new markers, and recolours the selection. Its swatch follows the selection.
class ColorBucketTool : public ITool, public IColorable
{
public:
    static constexpr Color DefaultColor{0.03f, 0.52f, 0.98f, 0.5f};

    explicit ColorBucketTool(ISelectionController& selectionController)
        : m_selectionController(selectionController)
    {}

    void OnStart() override;
    QString GetName() const override;
    ToolView& GetView() override { return m_view; }

    void SetColor(Color color) override { m_view.SetColor(color); }
    Color GetColor() const override { return m_view.GetColor(); }

private:
    void OnSelectionChanged();
    void OnColorBucketClicked();
    void OnColorPicked(Color color);

    ISelectionController& m_selectionController;
    ColorBucketToolView m_view;
};

} // namespace Dravik::VelantoConnect
