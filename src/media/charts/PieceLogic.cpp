/*
 * Applies edits to the model of one piece and signals each change to QML. Edits of the name and
 * the value also raise the save event, which `SetColor` leaves to its caller.
 */
#include "media/charts/PieceLogic.h"

#include "core/state/EventManager.h"
#include "core/text/StringExtensions.h"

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
    // The typed "2,5" shows as "2.5" and gives the value 2.5. The text is kept apart from the
    // number so that parsing does not rewrite what the user is typing.
    m_valueText = text.replace(',', '.');
    m_model.Value = StringExtensions::ParseDecimal(m_valueText).value_or(0);
    emit valueTextChanged();
    ValueChanged.Raise();
    EventManager::OnSaveRequiredOperation.Raise();
}

} // namespace Dravik::VelantoConnect
