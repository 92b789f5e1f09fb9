#include "media/charts/PieceLogic.h"

#include "core/state/EventManager.h"

#include <QLocale>

namespace Dravik::VelantoConnect {

PieceLogic::PieceLogic(PieceModel model)
    : m_model(std::move(model))
    , m_valueText(QString::number(m_model.Value, 'f', QLocale::FloatingPointShortest))
{}

void PieceLogic::SetColor(Color color)
{
    m_model.Color = color;
    emit colorChanged();
}

void PieceLogic::Place(const PiecePlacement& placement)
{
    m_placement = placement;
    emit placed();
}

void PieceLogic::editName(const QString& text)
{
    if (!text.isEmpty()) {
        m_model.Name = text;
        emit nameChanged();
    }
    EventManager::OnSaveRequiredOperation.Raise();
}

void PieceLogic::editValue(QString text)
{
    m_valueText = text.replace(',', '.');
    const double value = m_valueText.toDouble();
    m_model.Value = std::isfinite(value) ? value : 0;
    emit valueTextChanged();
    ValueChanged.Raise();
    EventManager::OnSaveRequiredOperation.Raise();
}

} // namespace Dravik::VelantoConnect
