#pragma once

#include "ui/canvas/RunLong.h"
#include "ui/toasts/PopupView.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// Owns the one toast on screen. A new toast replaces its content at once, and it stays until the latest
/// end time of all that were popped into it.
class PopupManager : public QObject, public RunLong<PopupManager>
{
public:
    static void Pop(const PopupData& popup, const PopupProperties& properties = {});
    static void Pop(const QString& text, const PopupProperties& properties = {});
    static void Pop(const QString& text, Color background);
    static void Pop(const QString& text, const Sprite& icon, const PopupProperties& properties);

    /// Shrinks the toast away.
    static void FinishPopup();
    /// Removes every toast at once, also those that are shrinking.
    static void ForceFinishPopup();
    static void ForceKillActivePopup() { ForceFinishPopup(); }

    /// The text on screen; empty when there is no toast.
    static QString ActiveText();

private:
    friend RunLong;
    PopupManager();

    void Update();

    QPointer<PopupView> m_view;
    std::vector<QPointer<PopupView>> m_shrinking;
    std::optional<double> m_endTime;
};

} // namespace Dravik::VelantoConnect
