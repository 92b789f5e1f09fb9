#pragma once

#include "map/editing/ReferansDuzlemi.h"

#include <QtQml/qqmlregistration.h>

namespace Dravik::VelantoConnect {

/// The pictures that lie over the map as a drawing aid. They go with the screen and are never saved.
class ReferenceImages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The map module has them")

public:
    /// Asks for a picture file and adds it.
    void referans_ekle();
    void onaylandi_referans_ekle(const QString& url);
    /// Removes the one that was added last.
    void referans_resim_sil();
    int Count() const { return static_cast<int>(m_planes.size()); }

    Q_INVOKABLE void showMenu();

private:
    std::vector<std::unique_ptr<ReferansDuzlemi>> m_planes;
};

} // namespace Dravik::VelantoConnect
