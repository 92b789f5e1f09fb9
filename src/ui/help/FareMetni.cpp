#include "ui/help/FareMetni.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "ui/menus/ContextMenu.h"
#include "ui/menus/ContextViewContainer.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

namespace {
constexpr double RestBeforeHelpSeconds = 0.2;
constexpr double WorldHelpLongestSeconds = 1;

/// While a menu is open only its own lines offer help: the help of the button that opened it would lie
/// over the menu's first lines.
bool IsOutsideOpenMenu(const YardimMesaji& help)
{
    const ContextViewContainer* menu = ContextMenu::ActiveContextContainer();
    const QQuickItem* frame = menu ? menu->Frame() : nullptr;
    if (!frame)
        return false;
    const auto* owner = qobject_cast<const QQuickItem*>(help.parent());
    return !owner || (owner != frame && !frame->isAncestorOf(owner));
}
} // namespace

QString YardimMesaji::Text() const
{
    return STR::IsTurkish() || m_english.isEmpty() ? m_turkish : m_english;
}

void YardimMesaji::SetCustom(const QString& customHelpText)
{
    m_turkish = m_english = customHelpText;
    emit changed();
}

void YardimMesaji::SetHovered(bool hovered)
{
    if (std::exchange(m_hovered, hovered) == hovered)
        return;
    FareMetni::Instance().SetOffered(this, hovered);
    emit changed();
}

void FareMetni::SetOffered(YardimMesaji* help, bool offered)
{
    std::erase_if(m_offers, [help](const auto& offer) { return !offer || offer == help; });
    if (offered)
        m_offers.emplace_back(help);
}

void FareMetni::Gizle()
{
    m_restSeconds = 0;
    m_worldHelp.reset();
    Show({});
}

void FareMetni::Update()
{
    const bool moved = std::exchange(m_mousePosition, Input::MousePosition()) != Input::MousePosition();
    // A finger does not rest above a control the way a mouse does: after a tap the help would stay over
    // whatever the tap has opened.
    if (Static::IsMobile || moved || Input::AnyKey() || Input::PointerIsFinger()) {
        Gizle();
        return;
    }
    m_restSeconds += FrameLoop::DeltaTime();
    if (m_restSeconds >= RestBeforeHelpSeconds)
        Show(TextUnderMouse());
}

QString FareMetni::TextUnderMouse()
{
    QString text;
    for (const auto& offer : m_offers) {
        if (offer && !offer->Text().isEmpty() && !IsOutsideOpenMenu(*offer))
            text = offer->Text();
    }
    if (text.isEmpty() && !ContextMenu::ActiveContextContainer())
        text = WorldHelpUnderMouse();
    return text;
}

QString FareMetni::WorldHelpUnderMouse()
{
    const bool isCurrent = m_worldHelp && m_worldHelp->Revision == s_worldRevision
                           && FrameLoop::Time() < m_worldHelp->AskedAt + WorldHelpLongestSeconds;
    if (!isCurrent) {
        m_worldHelp = WorldHelp{.Revision = s_worldRevision, .AskedAt = FrameLoop::Time()};
        OnWorldHelpWanted.Raise(m_mousePosition, m_worldHelp->Text);
    }
    return m_worldHelp->Text;
}

void FareMetni::Show(const QString& text)
{
    if (std::exchange(m_text, text) != text)
        emit changed();
}

} // namespace Dravik::VelantoConnect
