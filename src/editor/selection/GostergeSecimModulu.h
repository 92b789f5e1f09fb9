#pragma once

#include "editor/toolbox/WrapperInterfaces.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// The marker selection module: it hands out the selection, announces its changes, and carries the commands
/// behind the selection's buttons.
class GostergeSecimModulu : public QObject,
                            public SingletonBase<GostergeSecimModulu>,
                            public ISelectionController
{
public:
    GostergeSecimModulu();

    Event<>& OnSelectionChanged() override { return m_onSelectionChanged; }
    std::vector<MarkerPtr> GetActiveSelections() const override;

    /// Sets whether the selected fixed points always show.
    void tiklandi_gorunurluk(bool isPrior) const;
    /// Converts to fixed points.
    void tiklandi_sabitle() const;
    /// Copies.
    void tiklandi_kopyala() const;
    void onclick_duplicate() const;
    /// Deletes.
    void tiklandi_sil() const;

    /// Opens the window in which the open scene gets its data sources.
    void ShowDataSourceWindow() const;

private:
    void onRefresh() override { m_onSelectionChanged.Raise(); }

    Event<> m_onSelectionChanged;
};

} // namespace Dravik::VelantoConnect
