/*
 * Drives the window that ties a scene to a WFS layer: fetch the layer list, choose a layer, probe
 * it, bind its attributes to scene fields, confirm. The network steps are coroutines run by
 * m_tasks, and a new fetch or choice stops the running ones first, so a late answer cannot
 * overwrite newer state. Each step clears what later steps had produced before it fills in its own
 * result. Reopening a connected scene replays the same steps from the stored setting. The scene
 * gets a new setting only on confirmation, though replaying can already drop bindings from the
 * stored one.
 */
#include "geodata/wfs/WfsServiceConnector.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/sources/InspectDataSourceListItemView.h"
#include "geodata/tools/WfsTools.h"
#include "geodata/wfs/WfsAnswer.h"
#include "platform/system/Log.h"
#include "platform/system/ScreenManager.h"
#include "server/data/DataServer.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/Inspect.h"
#include "ui/progress/DProgress.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect {

namespace {

/// Long enough to read what the overlay says.
constexpr double PauseSeconds = 1;

/// Shows the overlay for as long as `work` runs, however it ends.
template <typename T>
Task<T> BehindOverlay(QString message, Task<T> work)
{
    DProgress::Begin(message);
    // The guard lives in the coroutine frame, so the overlay also ends when an exception passes
    // through or the suspended task is destroyed.
    const auto endOverlay = qScopeGuard(DProgress::End);
    // Waiting before the result is awaited keeps the message up for a second even when the answer
    // comes at once.
    co_await WaitSeconds(PauseSeconds);
    co_return co_await work;
}

// Returning void lets callers warn and leave in one statement, in coroutines too, as in `co_return
// Warn(...)`.
void Warn(const QString& text)
{
    Araclar::uyariPenceresi(text);
}

// The scene fields that an attribute may fill, by the kind of the group. An unsupported kind is
// logged and gives no targets, so the rows are still listed but have nothing to bind to.
std::vector<VelantoAttribute> TargetsOf(DataSourceType type)
{
    using enum VelantoAttribute;
    if (type == DataSourceType::GroupingPolygons)
        return {MarkerName};
    if (type == DataSourceType::MapMarkers)
        return {MarkerName, SceneName, SceneDescription, SceneNote};
    Log::Error("Data Source Type Error");
    return {};
}

QString TitleFor(DataSourceType type)
{
    if (type == DataSourceType::GroupingPolygons)
        return STR::Pick("Gruplama Poligonları için WFS Bağlantısı Kur",
                         "Create WFS Connection for Grouping Polygons");
    if (type == DataSourceType::MapMarkers)
        return STR::Pick("Göstergeler için WFS Bağlantısı Kur", "Create WFS Connection for Markers");
    Log::Error(QString("Data Source Type Error: ")
               + (type == DataSourceType::DataTables ? "DataTables" : "None"));
    return STR::CreateWfsConnection();
}

} // namespace

WfsServiceConnector::WfsServiceConnector(ScenePtr scene)
    : DialogBox(Blocking::Yes, "WfsConnectorView", "Geodata")
    , m_scene(std::move(scene))
    , m_history(Static::ActivePresent->GetAvailableWfsUrls())
{
    // A scene without a living parent group keeps the type None, for which TitleFor logs an error
    // and gives the general title.
    if (const GroupPtr group = m_scene->ParentGroup.lock())
        m_wfsSourceType = group->ExtraData.DataSourceType;
    m_title = TitleFor(m_wfsSourceType);
    m_confirmText.clear();
    ScreenManager::OnUnload.Attach(this, &WfsServiceConnector::Close);
}

WfsServiceConnector* WfsServiceConnector::Show(ScenePtr scene, Action onConfirmed)
{
    auto* window = new WfsServiceConnector(std::move(scene));
    window->m_onConfirm = std::move(onConfirmed);
    window->Open();
    // Run by m_tasks rather than awaited, so the window is returned at once and a fetch or a
    // choice by the user stops the restoring.
    window->m_tasks.Run(window->RestoreSetting());
    return window;
}

// Replays the stored choices. GetFeatureList and Probe return no result, so success is read from
// what they leave behind: a filled layer list, then filled attribute rows. An empty Url means that
// the scene was not connected before, and the window stays blank.
Task<> WfsServiceConnector::RestoreSetting()
{
    const WfsSettingPtr setting = m_scene->ExtraData.WfsSetting;
    if (setting->Url.isEmpty())
        co_return;
    if (!setting->OutputFormat.isEmpty())
        m_selectedOutputFormat = setting->OutputFormat;
    m_address = m_url = setting->Url;

    co_await GetFeatureList();
    if (m_listedFeatures.empty())
        co_return Warn(STR::Error_CannotAccessSelectedWfsService());
    m_selectedFeature = setting->FeatureType;
    // Matched by name, since the service may have reordered its layers since the setting was
    // stored.
    const auto listed = std::ranges::find(m_listedFeatures, m_selectedFeature.Name, &WfsFeatureType::Name);
    if (listed == m_listedFeatures.end())
        co_return Warn(STR::Message_SelectedFeatureIsNoMore());
    // Option 0 is the prompt, so the layer at index 2 is option 3. chooseLayer is not used here
    // because it would mark the window as changed and stop the tasks, this one among them.
    Change(m_layerOption, static_cast<int>(listed - m_listedFeatures.begin()) + 1);

    co_await Probe();
    if (m_activeAdaptors.IsEmpty())
        co_return Warn(STR::Message_NoContentFoundForFeature());
    RestoreBindings(*setting);
}

// Puts the stored bindings back on their rows. The setting is the scene's own object, so bindings
// whose attribute is gone leave it here. With bindings for a, b and c and rows for a and c only,
// the setting keeps a and c, and b is named in the warning.
void WfsServiceConnector::RestoreBindings(WfsServiceConnection& setting)
{
    const std::vector<WfsAttributeAdaptorView*> rows = m_activeAdaptors.Items();
    QStringList vanished;
    // The exchange empties the setting's list and the loop walks the old one, so kept bindings can
    // be pushed back while iterating.
    for (const WfsAttributeAdaptor& binding : std::exchange(setting.AttributeAdaptors, {})) {
        const auto row = std::ranges::find(rows, binding.WfsAttributeName, &WfsAttributeAdaptorView::Name);
        if (row == rows.end()) {
            vanished += binding.WfsAttributeName;
            continue;
        }
        setting.AttributeAdaptors.push_back(binding);
        (*row)->AttributeAdaptors.push_back(binding);
        (*row)->RefreshLabel();
    }
    if (!vanished.isEmpty()) {
        Warn(STR::Format(STR::Message_RemovedUnusedXAttributes(), vanished.join(", ")));
        // Makes Confirm save the scene even if the user touches nothing else.
        m_isChanged = true;
    }
}

void WfsServiceConnector::fetchLayers()
{
    if (m_address.trimmed().isEmpty())
        return Warn(STR::Requirement_UrlRequiredForServiceConnection());
    // m_url stays at the fetched address while the field may be edited further; probing and
    // confirming use m_url.
    m_url = m_address.trimmed();
    m_tasks.StopAll();
    m_tasks.Run(GetFeatureList());
}

Task<> WfsServiceConnector::GetFeatureList()
{
    // What was listed and probed before belongs to the old address.
    m_listedFeatures.clear();
    m_layerOptions.clear();
    m_layerOption = 0;
    emit layersChanged();
    ForgetProbe();

    const auto reply = co_await BehindOverlay(STR::Loading_FeatureListFromXUrl() + m_url,
                                              Process(DataServer_Wfs_GetFeatureList(m_url)));
    if (!reply)
        co_return Warn(STR::Format(STR::Error_CannotAccessFeatureList(), reply.Message));
    if (reply->FeatureTypes.empty())
        co_return Warn(STR::Message_NoFeaturesInService());

    // The options are one longer than the layers because of the prompt: two layers give three
    // options.
    m_listedFeatures = reply->FeatureTypes;
    m_layerOptions = {STR::SelectFeature()};
    std::ranges::transform(m_listedFeatures, std::back_inserter(m_layerOptions), &WfsFeatureType::Title);
    emit layersChanged();
}

void WfsServiceConnector::chooseLayer(int option)
{
    m_isChanged = true;
    // Set before ForgetProbe, whose changed signal also announces the new option.
    m_layerOption = option;
    m_tasks.StopAll();
    ForgetProbe();
    // With three layers, options 1 to 3 select indexes 0 to 2. The prompt or an option out of
    // range only clears the earlier probe.
    if (option > 0 && option <= std::ssize(m_listedFeatures)) {
        m_selectedFeature = m_listedFeatures[option - 1];
        m_tasks.Run(Probe());
    }
}

void WfsServiceConnector::chooseFormat(const QString& format)
{
    Change(m_selectedOutputFormat, format);
    // The format is part of the probe's request, so a chosen layer is probed again, which also
    // discards its bindings.
    if (m_layerOption > 0)
        chooseLayer(m_layerOption);
}

void WfsServiceConnector::ForgetProbe()
{
    m_activeAdaptors.Clear();
    m_filters = {};
    m_confirmText.clear();
    emit changed();
}

Task<> WfsServiceConnector::Probe()
{
    // One feature is enough, as it only supplies the attribute names and sample values for the
    // rows and filters.
    const WfsAnswer answer =
        co_await BehindOverlay(STR::GettingFeatureFormatForX() + m_selectedFeature.Title,
                               GetFeatures({m_url, m_selectedFeature, m_selectedOutputFormat, {}, {}, 1}));
    if (!answer.Document)
        co_return Warn(STR::Format(STR::CannotAccessToFeature(), m_selectedFeature.Title, answer.Message));
    Log::Info("Feature Content: " + Xml::Markup(*answer.Document, false));
    // A readable document without features is reported as a format that the layer does not
    // support.
    if (answer.Features.empty())
        co_return Warn(
            STR::Format(STR::SelectedFeatureDoesntSupportSelectedOutputFormat(), m_selectedOutputFormat));

    const std::vector<WfsSimpleData> attributes = WfsFeature(*answer.Document).Attributes();
    MakeFilters(attributes);
    ListAdaptors(attributes);
    Change(m_confirmText, STR::Pick("Bağlan", "Connect"));
}

// Makes one filter for each attribute, its kind judged from the sample value, and sorts it into
// the list of its type. A filter of another kind is logged and left out.
void WfsServiceConnector::MakeFilters(const std::vector<WfsSimpleData>& attributes)
{
    for (const WfsSimpleData& attribute : attributes) {
        const FilterPtr filter = DTools::GetWfsFilterAdaptorByValue(attribute.Value);
        filter->Name = attribute.Name;
        if (const auto date = std::dynamic_pointer_cast<DateFilter>(filter))
            m_filters.Dates.push_back(date);
        else if (const auto number = std::dynamic_pointer_cast<NumberFilter>(filter))
            m_filters.Numbers.push_back(number);
        else if (const auto text = std::dynamic_pointer_cast<TextFilter>(filter))
            m_filters.Texts.push_back(text);
        else
            Log::Error("Filter type error!");
    }
}

void WfsServiceConnector::ListAdaptors(const std::vector<WfsSimpleData>& attributes)
{
    if (attributes.empty())
        return Warn(STR::FeatureDoesntHaveExtendedData());
    const std::vector<VelantoAttribute> targets = TargetsOf(m_wfsSourceType);
    for (const WfsSimpleData& attribute : attributes) {
        auto* row = m_activeAdaptors.Append(new WfsAttributeAdaptorView(attribute, targets));
        row->OnBindingChanged.Attach(this, [this, row](VelantoAttribute target, bool isBound) {
            m_isChanged = true;
            if (isBound)
                onFormatUpdated(row, target);
        });
    }
}

/// A target is filled by one attribute at most.
void WfsServiceConnector::onFormatUpdated(const WfsAttributeAdaptorView* row, VelantoAttribute target)
{
    // The latest binding wins: if one row fills SceneName and the user binds SceneName on another,
    // the first row loses it.
    for (WfsAttributeAdaptorView* other : m_activeAdaptors.Items()) {
        if (other != row)
            other->Kick(target);
    }
}

void WfsServiceConnector::showHistory()
{
    constexpr double Width = 600;
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(
        STR::WFSHistory(), InspectWindowUtils::GetTargetLocation("WFSHistoryWindow"));
    window->SetWidth(Width);
    // 100 for each address, at most 600; an empty history still shows its title bar and a row's room.
    window->SetHeight(std::clamp(100.0 * static_cast<double>(m_history.size()), 100.0, 600.0));
    auto* list = window->Add<InspectListView>();
    for (const QString& address : m_history) {
        // The history window may outlive the connector, hence the QPointer. Choosing an address
        // only fills the field; the layers stay as they are until the next fetch.
        const auto choose = [connector = QPointer(this), window, address] {
            window->Exit();
            if (connector)
                connector->Change(connector->m_address, address);
        };
        list->Add<InspectDataSourceListItemView>()->SetContext(
            {.HighlightColor = DataSourceListItemData::AddColor,
             .Icon = "link",
             .OnClick = choose,
             .Title = address});
    }
}

void WfsServiceConnector::PollInput()
{
    if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void WfsServiceConnector::Confirm()
{
    // Built anew from the window's state, with the bindings left empty here and gathered from the
    // rows below.
    const auto setting = std::make_shared<WfsServiceConnection>(WfsServiceConnection{m_url,
                                                                                     m_selectedFeature,
                                                                                     {},
                                                                                     m_wfsSourceType,
                                                                                     m_selectedOutputFormat,
                                                                                     m_filters.Dates,
                                                                                     m_filters.Numbers,
                                                                                     m_filters.Texts});
    for (const WfsAttributeAdaptorView* row : m_activeAdaptors.Items())
        std::ranges::copy(row->AttributeAdaptors, std::back_inserter(setting->AttributeAdaptors));

    // The scene takes the setting before the dialog confirms, so that onConfirmed finds it in
    // place. Saving is skipped when nothing was changed.
    m_scene->ExtraData.WfsSetting = setting;
    if (m_isChanged)
        Save(m_scene);
    DialogBox::Confirm();
}

} // namespace Dravik::VelantoConnect
