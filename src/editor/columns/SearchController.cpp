/*
 * Filters the rows of the group and scene columns by the text of their search boxes. A text change
 * emits textChanged, which runs the search of that column, flags the rows that do not match and
 * has the column show its rows anew. The same path ends a search when another group or scene is
 * opened: clearing the text brings the rows back, and only then is the opened row scrolled to the
 * centre.
 */
#include "editor/columns/SearchController.h"

#include "core/state/EventManager.h"
#include "core/text/StringExtensions.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

namespace {

const QString MediaCountQuery = "medias=";

template <typename Row, typename Predicate>
void SearchAndValidateEnabled(RowColumn& column, const std::vector<Row*>& rows, Predicate matches)
{
    for (Row* row : rows)
        row->IsFilteredOut = !matches(*row);
    column.ShowRows();
}

bool ContainsInAnyCase(const QString& name, const QString& text)
{
    // An empty text is part of every name, so clearing a box shows every row.
    return StringExtensions::ToUpperLocal(name).contains(StringExtensions::ToUpperLocal(text));
}

void SnapTo(RowColumn& column, const QPointer<QObject>& row)
{
    if (const auto* target = LinkedView<RecordRow>(row))
        column.ScrollToCenter(*target);
}

} // namespace

void SearchInputContent::SetText(const QString& text)
{
    // An equal text sends no signal, so clearing a box that is already empty starts no search.
    if (std::exchange(m_text, text) != text)
        emit textChanged();
}

SearchController::SearchController(GroupListView& groups, SceneListView& scenes)
    : m_groups(groups)
    , m_scenes(scenes)
{
    connect(&m_groupSearch, &SearchInputContent::textChanged, this, &SearchController::SearchGroups);
    connect(&m_sceneSearch, &SearchInputContent::textChanged, this, &SearchController::SearchScenes);
    EventManager::OnGroupChanged.Attach(this, &SearchController::OnGrupChanged_EventHandler);
    EventManager::OnSceneChanged.Attach(this, &SearchController::OnSceneChanged_EventHandler);
}

void SearchController::SearchGroups()
{
    SearchAndValidateEnabled(m_groups, m_groups.TopLevelBoxes(),
                             [text = m_groupSearch.Text()](const GroupBox& row) {
                                 return ContainsInAnyCase(row.Group()->Name, text);
                             });
}

void SearchController::SearchScenes()
{
    const QString text = m_sceneSearch.Text();
    if (!text.contains(MediaCountQuery)) {
        SearchAndValidateEnabled(m_scenes, m_scenes.SceneBoxes(), [&](const SceneBox& row) {
            return ContainsInAnyCase(row.Scene()->Name, text);
        });
        return;
    }

    bool isNumber = false;
    // For "medias=12" the first 7 characters are dropped and 12 is left. After "medias=" alone
    // nothing is left to convert, and the rows stay as the last search left them.
    const int count = text.mid(MediaCountQuery.size()).toInt(&isNumber);
    if (isNumber)
        SearchAndValidateEnabled(m_scenes, m_scenes.SceneBoxes(), [count](const SceneBox& row) {
            return std::ssize(row.Scene()->Medias) == count;
        });
}

void SearchController::OnGrupChanged_EventHandler()
{
    // The scene column has just been filled anew, with every row shown.
    m_sceneSearch.SetText({});
    if (m_groupSearch.Text().isEmpty())
        return;
    // Cleared before the scroll, since the group's row may be filtered out until SearchGroups has
    // run.
    m_groupSearch.SetText({});
    if (const GroupPtr group = GroupListView::ActiveGroup())
        SnapTo(m_groups, group->GroupBox);
}

void SearchController::OnSceneChanged_EventHandler()
{
    if (m_sceneSearch.Text().isEmpty())
        return;
    m_sceneSearch.SetText({});
    if (const ScenePtr scene = SceneListView::ActiveScene())
        SnapTo(m_scenes, scene->SceneBox);
}

} // namespace Dravik::VelantoConnect
