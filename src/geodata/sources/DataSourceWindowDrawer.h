#pragma once

#include "model/Records.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The window in which a scene gets its data sources: those on offer on the left, its own on the right.
class DataSourceWindowDrawer : public InspectWindowDrawer
{
public:
    using Veto = std::function<bool(const DataSourcePtr&)>;

    static DataSourceWindowDrawer* Open(ScenePtr scene, std::vector<DataSourcePtr> offered);
    /// The window that `Open` fills, for the time until the sources are known.
    static InspectWindow* DrawEmptyWindow();

    void Draw() override { RefreshUi(); }
    void RefreshUi();

    void AddDataSource(const DataSourcePtr& source);
    /// Asks first when the source has filters, which go with it.
    void RemoveDataSource(const DataSourcePtr& source);
    std::vector<DataSourcePtr> GetAddableDataSources() const;

    /// After every add or remove.
    Event<> OnChanged;
    /// Each may refuse by returning false.
    Veto OnBeforeAddDataSourceConfirmed;
    Veto OnBeforeRemoveDataSourceConfirmed;

private:
    using InspectWindowDrawer::InspectWindowDrawer;

    void AddOfferedRow(InspectContainer* list, const DataSourcePtr& source);
    void AddOwnRow(InspectContainer* list, const DataSourcePtr& source);

    ScenePtr m_currentProvider;
    std::vector<DataSourcePtr> m_dataSources;
};

} // namespace Dravik::VelantoConnect
