#pragma once

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"

namespace Dravik::VelantoConnect {

/// The text of one search box.
class SearchInputContent : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each column has one")
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    QString Text() const { return m_text; }
    void SetText(const QString& text);

signals:
    void textChanged();

private:
    QString m_text;
};

/// Filters the top-level groups and the scenes by name as the user types. "medias=2" keeps the scenes with
/// two media boxes. Opening another group or scene ends the search.
class SearchController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(Dravik::VelantoConnect::SearchInputContent* groupSearch READ GroupSearch CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::SearchInputContent* sceneSearch READ SceneSearch CONSTANT)

public:
    SearchController(GroupListView& groups, SceneListView& scenes);

    SearchInputContent* GroupSearch() { return &m_groupSearch; }
    SearchInputContent* SceneSearch() { return &m_sceneSearch; }

private:
    void SearchGroups();
    void SearchScenes();
    void OnGrupChanged_EventHandler();
    void OnSceneChanged_EventHandler();

    GroupListView& m_groups;
    SceneListView& m_scenes;
    SearchInputContent m_groupSearch;
    SearchInputContent m_sceneSearch;
};

} // namespace Dravik::VelantoConnect
