/*
 * Keeps a stack of pictures over the map, which the user fills through a file dialog and empties
 * from the top. The vector owns the planes, so taking one out destroys it. Both changes tell the
 * marker panel to refresh.
 */
#include "editor/commands/ReferenceImages.h"

#include "core/text/STR.h"
#include "storage/editing/MarkerEditing.h"
#include "ui/files/FileDialogs.h"
#include "ui/menus/ContextMenu.h"

namespace Dravik::VelantoConnect {

void ReferenceImages::referans_ekle()
{
    // The dialog answers later, when this object may be gone, so the callback holds a QPointer and
    // checks it first. An empty list of paths means that no file was chosen, and nothing is added.
    const auto add = [self = QPointer(this)](const QStringList& paths) {
        if (self && !paths.isEmpty())
            self->onaylandi_referans_ekle(paths.first());
    };
    FileDialogs::LoadFilePanel({"jpg", "jpeg", "png"}, add, {}, false, STR::ReferenceImage(), {}, {},
                               STR::Image());
}

void ReferenceImages::onaylandi_referans_ekle(const QString& url)
{
    m_planes.emplace_back(std::make_unique<ReferansDuzlemi>())->Hazirla(url);
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void ReferenceImages::referans_resim_sil()
{
    // pop_back on an empty vector is undefined, so the call does nothing but refresh the panel
    // when no picture is left.
    if (!m_planes.empty())
        m_planes.pop_back();
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void ReferenceImages::showMenu()
{
    // Handed to the remove entry as its condition; it reads the count anew at each call.
    const auto hasAny = [this] { return Count() > 0; };
    ContextMenu::Show({
        .ContextDatas =
            {
                ContextData{"Referans resim ekle", "Add reference image", "add_photo_alternate",
                            [this] { referans_ekle(); }}
                    .WithHelp("Haritanın görünen yerine bir resim serer",
                              "Lays a picture over the part of the map in view"),
                ContextData{"Referans resmi kaldır",
                            "Remove reference image",
                            "delete",
                            [this] { referans_resim_sil(); },
                            {hasAny}}
                    .WithHelp("En son eklenen referans resmi kaldırır",
                              "Removes the reference image added last"),
            },
        .Owner = this,
    });
}

} // namespace Dravik::VelantoConnect
