/*
 * Serves the active scene's name, description and notes to QML through one base class that reaches
 * its text by member pointer. Text() looks up the scene at each read and caches nothing, so the
 * changed signal is what makes bindings read again.
 */
#include "editor/properties/SceneDetailModules.h"

#include "core/scenes/SceneListView.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"

namespace Dravik::VelantoConnect {

SceneDetailModule::SceneDetailModule(SceneTexts::Field field, QString textWhenEmpty, QString editTitle)
    : m_field(field)
    , m_textWhenEmpty(std::move(textWhenEmpty))
    , m_editTitle(std::move(editTitle))
{
    // OnChanged does not say which text or scene was edited, so each module signals after an edit
    // to any of them.
    SceneTexts::OnChanged.Attach(this, &SceneDetailModule::changed);
}

QString SceneDetailModule::Text() const
{
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene)
        return {};
    const QString& text = (*scene).*m_field;
    return text.isEmpty() ? m_textWhenEmpty : text;
}

void SceneDetailModule::tiklandi_duzenle()
{
    if (const ScenePtr scene = SceneListView::ActiveScene())
        Edit(scene);
}

void SceneDetailModule::EditLongText(const ScenePtr& scene, int characterLimit)
{
    // The scene is bound by value, so the answer goes to the scene the dialog was opened for, even
    // if another one is active by then.
    if (TryToEdit(*scene))
        SceneTexts::AskForText(m_editTitle, (*scene).*m_field, characterLimit,
                               std::bind_front(SceneTexts::Set, scene, m_field));
}

SceneNameModule::SceneNameModule()
    : SceneDetailModule(&SceneData::Name, STR::UntitledScene(), STR::RenameScene())
{}

SceneDescriptionModule::SceneDescriptionModule()
    : SceneDetailModule(&SceneData::Description, STR::NoDescriptions(), STR::EditDescription())
{}

SceneNotesModule::SceneNotesModule()
    : SceneDetailModule(&SceneData::Notes, STR::NoNotes(), STR::EditNotes())
{}

} // namespace Dravik::VelantoConnect
