/*
 * Changes a scene's texts and tells the views about it. Every edit ends in Set, which stores the
 * text, refreshes the scene's row if it has one, saves, and raises OnChanged last, so that
 * listeners already read the new text.
 */
#include "editor/properties/SceneTexts.h"

#include "core/scenes/SceneBox.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

void SceneTexts::Set(const ScenePtr& scene, Field field, const QString& text)
{
    (*scene).*field = text;
    if (auto* row = LinkedView<SceneBox>(scene->SceneBox))
        row->RefreshName();
    Save(scene);
    OnChanged.Raise();
}

void SceneTexts::SetIfDifferent(const ScenePtr& scene, Field field, const QString& text)
{
    // Leaving a field without a change must not count as an edit or cause a save.
    if ((*scene).*field != text)
        Set(scene, field, text);
}

void SceneTexts::AskForName(const ScenePtr& scene)
{
    if (TryToEdit(*scene))
        Araclar::metinGiris(STR::RenameScene(), scene->Name, STR::UseDifferentName(), {},
                            std::bind_front(Set, scene, &SceneData::Name));
}

void SceneTexts::AskForText(const QString& title, const QString& text, int characterLimit,
                            std::function<void(const QString&)> onEntered)
{
    // With a limit of 235, a text of 100 characters may grow to 235, while one of 400 gets a limit
    // of 400 and is not cut.
    Araclar::aciklamaGiris(title, text, std::move(onEntered), false,
                           std::max(characterLimit, static_cast<int>(text.size())));
}

} // namespace Dravik::VelantoConnect
