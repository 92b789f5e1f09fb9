#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "ui/models/ObjectListModel.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// A row that can be moved to another place in its list.
class ITasinabilirNesne
{
public:
    virtual ~ITasinabilirNesne() = default;
    /// Null while the row is scrolled out of view.
    virtual QQuickItem* getTransform() const = 0;
    virtual MediaBoxPtr getMedya() const = 0;
    virtual QString getDataName() const = 0;
    virtual void ShowHideOverlay(bool deger) = 0;
    /// A parked row is drawn as the placeholder of a move.
    virtual void SetParked(bool parked) = 0;
};

/// The holder of a list of movable rows.
class ITasinabilirNesneTutucu
{
public:
    virtual ~ITasinabilirNesneTutucu() = default;
    /// A row has been moved.
    virtual void bir_nesne_tasindiginda() = 0;
    virtual ObjectListModel* nesne_transformu() = 0;
    /// Whether the rows lie side by side.
    virtual bool yataymi() const = 0;
};

/// A pool with one slot, in which a row is parked during its move.
class NesneHavuzu
{
public:
    void HavuzaKoy(ITasinabilirNesne* nesne)
    {
        m_havuzdakiTransform = nesne;
        nesne->SetParked(true);
    }
    void HavuzdanGetir() { std::exchange(m_havuzdakiTransform, nullptr)->SetParked(false); }

private:
    ITasinabilirNesne* m_havuzdakiTransform = nullptr;
};

/// The carrier of one move: it leads a row's placeholder along the list after the pointer, one place in each
/// fixed step. The holder ends it before it removes that row.
class NesneTasiyici : public Behaviour
{
public:
    void Hazirla(ITasinabilirNesne* nesne, ITasinabilirNesneTutucu* tutucu);
    /// Puts the row down where its placeholder is. The holder may destroy the carrier in response.
    void tiklandi_buraya_birak();

protected:
    void FixedUpdate() override;

private:
    double AlongList(QPointF windowPosition) const;
    /// Nothing outside the list, and for a row that is not laid out.
    std::optional<double> MiddleOfRow(int index) const;

    ITasinabilirNesne* m_tasinanNesne = nullptr;
    ITasinabilirNesneTutucu* m_nesneListeKutusu = nullptr;
    NesneHavuzu m_nesneHavuzu;
};

} // namespace Dravik::VelantoConnect
