/*
 * Carries one row along its list: the row is parked as a placeholder, trades places with a
 * neighbour as the pointer passes that neighbour's middle, and is unparked when put down.
 * `Hazirla` must come first, since the other steps use the row and holder it stores.
 */
#include "editor/gallery/NesneTasiyici.h"

#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

void NesneTasiyici::Hazirla(ITasinabilirNesne* nesne, ITasinabilirNesneTutucu* tutucu)
{
    m_tasinanNesne = nesne;
    m_nesneListeKutusu = tutucu;
    m_nesneHavuzu.HavuzaKoy(nesne);
}

void NesneTasiyici::tiklandi_buraya_birak()
{
    m_nesneHavuzu.HavuzdanGetir();
    m_nesneListeKutusu->bir_nesne_tasindiginda();
}

void NesneTasiyici::FixedUpdate()
{
    ObjectListModel* rows = m_nesneListeKutusu->nesne_transformu();
    const int place = rows->IndexOf(dynamic_cast<QObject*>(m_tasinanNesne));
    const double pointer = AlongList(Input::MousePosition());

    // With row middles at 20, 60 and 100 and the carried row in the centre, a pointer at 15 moves
    // it up and one at 110 moves it down; from 20 to 100 it stays.
    if (const auto before = MiddleOfRow(place - 1); before && pointer < *before)
        rows->Move(place, place - 1);
    else if (const auto after = MiddleOfRow(place + 1); after && pointer > *after)
        rows->Move(place, place + 1);
}

double NesneTasiyici::AlongList(QPointF windowPosition) const
{
    return m_nesneListeKutusu->yataymi() ? windowPosition.x() : windowPosition.y();
}

std::optional<double> NesneTasiyici::MiddleOfRow(int index) const
{
    const auto* row = dynamic_cast<ITasinabilirNesne*>(m_nesneListeKutusu->nesne_transformu()->at(index));
    const QQuickItem* view = row ? row->getTransform() : nullptr;
    if (!view)
        return std::nullopt;
    return AlongList(view->mapToScene(view->boundingRect().center()));
}

} // namespace Dravik::VelantoConnect
