/*
 * Shows the data sources on offer beside those of one scene, and turns clicks on their rows into
 * adding, removing, filtering or adjusting a source. Adding and removing follow one path: the veto
 * callback, the change to the scene, a complete redraw by `RefreshUi`, then `OnChanged`. The
 * redraw works out both lists from the scene each time, so no row has to be kept in step by hand.
 * Filters and settings open in windows of their own and write to the source itself.
 */
#include "geodata/sources/DataSourceWindowDrawer.h"

#include "core/text/STR.h"
#include "geodata/filters/FilterEditing.h"
#include "geodata/filters/WFSFilterWindowDrawer.h"
#include "geodata/sources/DataSourceUpdate.h"
#include "geodata/sources/InspectDataSourceListItemView.h"
#include "model/DCache.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double WindowWidth = 1000;
constexpr double ListHeight = 500;
constexpr double SettingsButtonWidth = 45;
constexpr double SettingsWindowWidth = 350;

InspectWindow* DrawWideWindow(const QString& title, const QString& anchor)
{
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(title);
    window->SetWidth(WindowWidth);
    // The position is half the width, 500, to the left of the anchor's location. Without a target
    // for the anchor the window stays where `DrawWindow` put it.
    if (InspectWindowUtils::GetTargetTransform(anchor))
        window->SetContext(title,
                           InspectWindowUtils::GetTargetLocation(anchor) - Vector2{WindowWidth / 2, 0});
    return window;
}

InspectContainer* AddList(InspectContainer* lists, bool isEmpty, const QString& emptyText)
{
    auto* list = lists->Add<InspectListView>();
    list->SetHeight(ListHeight);
    // The text is an ordinary child of the list, so the caller passes `isEmpty` only when no rows
    // will follow.
    if (isEmpty)
        list->Add<InspectLabel>()->Set(emptyText);
    return list;
}

void ShowOtherSettings(const DataSourcePtr& source)
{
    InspectWindow* window = RuntimeInspectEditor::DrawWindowAtPointer(STR::OtherSettings(), true);
    window->SetWidth(SettingsWindowWidth);
    window->Add<InspectToggle>()
        ->Set(STR::DisablePolygonFill(), source->DisablePolygonFill)
        ->OnToggleChanged.Attach(window, [source](bool isOn) {
            // The toggle says "disable", so on means no fill. The source's row shows the opposite
            // flag and picks the change up by itself, without a redraw of the list.
            source->DisablePolygonFill = isOn;
            MarkPresentationChanged();
        });
}

// Takes the pointer by value, so that the source outlives the wait even if its row is gone by
// then.
Task<> ShowFilters(DataSourcePtr source)
{
    DProgress::Begin(STR::Loading());
    DCache::ResetShortTermCaches();
    const std::optional<FilterLists> filters = co_await GetAvailableFilters(source);
    // Ends the overlay before the result is looked at, so that it closes on failure too.
    DProgress::End();
    if (!filters)
        co_return Log::Error("Get Wfs Conditions Failed: " + STR::CannotAccessToSourceScene());

    auto* drawer = new WFSFilterWindowDrawer(DrawWideWindow(STR::Filters(), "FilterWindow"), *filters);
    drawer->Draw();
    // Edits stay in the drawer while its window is open. They reach the source in one go when the
    // window exits.
    drawer->Window()->OnExit.Attach(drawer, [source, drawer] { ApplyFilters(*source, drawer->Filters()); });
}

} // namespace

InspectWindow* DataSourceWindowDrawer::DrawEmptyWindow()
{
    return DrawWideWindow(STR::DataSourcesTitle(), "DataSourcesWindow");
}

DataSourceWindowDrawer* DataSourceWindowDrawer::Open(ScenePtr scene, std::vector<DataSourcePtr> offered)
{
    auto* drawer = new DataSourceWindowDrawer(DrawEmptyWindow());
    // Both fields must be set before `Draw`, which reads the scene at once. This first drawing
    // raises no `OnChanged`, so a caller can attach its handlers after `Open` returns.
    drawer->m_currentProvider = std::move(scene);
    drawer->m_dataSources = std::move(offered);
    drawer->Draw();
    return drawer;
}

void DataSourceWindowDrawer::RefreshUi()
{
    Window()->Clear();
    auto* headers = Window()->Add<InspectHorizontalLayout>();
    headers->Add<InspectHeader>()->Set(STR::AddableDataSources());
    headers->Add<InspectHeader>()->Set(STR::AddedDataSources());

    auto* lists = Window()->Add<InspectHorizontalLayout>();
    const std::vector<DataSourcePtr> addable = GetAddableDataSources();
    InspectContainer* offeredList = AddList(lists, addable.empty(), STR::NoDataSources());
    for (const DataSourcePtr& source : addable)
        AddOfferedRow(offeredList, source);
    InspectContainer* ownList = AddList(lists, !m_currentProvider->IsDataSource(), STR::NoDataSourceAdded());
    for (const DataSourcePtr& source : m_currentProvider->GetDataSources())
        AddOwnRow(ownList, source);

    UpdateActiveSceneRow();
}

void DataSourceWindowDrawer::AddOfferedRow(InspectContainer* list, const DataSourcePtr& source)
{
    list->Add<InspectDataSourceListItemView>()->SetContext({
        .Description = STR::Add(),
        .HighlightColor = DataSourceListItemData::AddColor,
        .Icon = RuntimeAssets::GetEmptySpriteForType(source->Type),
        .OnClick = [this, source] { AddDataSource(source); },
        .Source = source,
        .Title = source->Name,
    });
}

void DataSourceWindowDrawer::AddOwnRow(InspectContainer* list, const DataSourcePtr& source)
{
    auto* row = list->Add<InspectHorizontalLayout>();
    // The right to edit is checked at the click, not when the row is drawn, so the button is there
    // in either case.
    auto* settings = row->Add<InspectIconButton>()->Set({}, RuntimeAssets::SettingsIcon, [this, source] {
        if (TryToEdit(*m_currentProvider))
            ShowOtherSettings(source);
    });
    settings->SetWidth(SettingsButtonWidth);
    settings->SetHelp(STR::OtherSettings());

    row->Add<InspectDataSourceListItemView>()->SetContext({
        .Description = STR::Remove(),
        .Filter = true,
        .HighlightColor = DataSourceListItemData::RemoveColor,
        .Icon = RuntimeAssets::GetEmptySpriteForType(source->Type),
        .OnClick = [this, source] { RemoveDataSource(source); },
        .OnFilterClick =
            [this, source] {
                if (TryToEdit(*m_currentProvider))
                    DProgress::Run(ShowFilters(source));
            },
        .Source = source,
        .Title = source->Name,
    });
}

std::vector<DataSourcePtr> DataSourceWindowDrawer::GetAddableDataSources() const
{
    // Filters a copy, so a source that is removed from the scene turns up among the offers again.
    // The match is by scene id, because the scene holds what `GetNew` returned and not the offered
    // object. With offers for scenes 4, 7 and 9 and a scene that has 7, the offers 4 and 9 remain.
    std::vector<DataSourcePtr> addable = m_dataSources;
    std::erase_if(addable, [this](const DataSourcePtr& offered) {
        return std::ranges::count(m_currentProvider->GetDataSources(), offered->SceneId, &DataSource::SceneId)
               > 0;
    });
    return addable;
}

void DataSourceWindowDrawer::AddDataSource(const DataSourcePtr& source)
{
    // A veto that is not set allows the change.
    if (OnBeforeAddDataSourceConfirmed && !OnBeforeAddDataSourceConfirmed(source))
        return;
    // A copy, so that a source which is removed and added again comes back without its filters.
    m_currentProvider->AddDataSource(source->GetNew());
    RefreshUi();
    OnChanged.Raise();
}

void DataSourceWindowDrawer::RemoveDataSource(const DataSourcePtr& source)
{
    if (OnBeforeRemoveDataSourceConfirmed && !OnBeforeRemoveDataSourceConfirmed(source))
        return;
    // This may run later, from the confirmation window. The `QPointer` turns null if the drawer
    // has been destroyed meanwhile, and the captured pointer keeps the source alive until then.
    const auto remove = [drawer = QPointer(this), source] {
        if (!drawer)
            return;
        drawer->m_currentProvider->RemoveDataSource(source);
        // The lists are redrawn before the event, so its handlers find the window up to date.
        drawer->RefreshUi();
        drawer->OnChanged.Raise();
    };
    if (source->IsFiltered())
        Araclar::onayPenceresi(STR::AreYouSureYouWantToRemoveThisDataSourceQuestion(), remove);
    else
        remove();
}

} // namespace Dravik::VelantoConnect
