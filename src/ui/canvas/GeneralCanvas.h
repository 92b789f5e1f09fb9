#pragma once

#include "platform/input/KeyCode.h"
#include "platform/system/QmlSetup.h"
#include "ui/canvas/RunLong.h"
#include "ui/canvas/Visual.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

enum class Stacking {
    /// A window, box or menu. Only the top one gets keys and can be closed by `TryExit`.
    Interactive,
    /// Keeps input from what lies beneath, as the progress overlay does.
    Covering,
    /// A box that only informs. It waits beneath a visual that holds such boxes back, as the overlay of a
    /// job that can be stopped does, and shows once that visual is gone.
    Informing,
    /// Drawn above the whole stack and takes no part in it, as a toast.
    Floating,
};

/// The one stack of windows and boxes. It lies above the screens and outlives them; DialogLayer.qml draws
/// it, giving each view the whole window.
class GeneralCanvas : public QObject, public RunLong<GeneralCanvas>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* stack READ Stack CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* floating READ Floating CONSTANT)

public:
    static GeneralCanvas* create(QQmlEngine*, QJSEngine*) { return KeptByCpp(&Instance()); }

    /// Puts it on top, unless it is there already; a box that only informs goes beneath what holds it back.
    /// One without a parent is deleted after its removal; one with a parent leaves the canvas when it is
    /// destroyed.
    template <typename T>
    static T* Add(T* visual, Stacking stacking = Stacking::Interactive)
    {
        Instance().Push(visual, stacking);
        return visual;
    }
    static void Remove(const Visual* visual);
    static bool Contains(const Visual* visual);
    static bool IsTopMost(const Visual* visual);

    /// For `PollInput`: whether one of the keys went down. The screen beneath then does not see it.
    static bool TakeKey(std::initializer_list<KeyCode> keys);
    /// Leaves the input that is on its way to whatever has just acted on it.
    static void SkipPendingInput();

    /// Takes the keyboard from the text field that has it, which commits what was typed there.
    Q_INVOKABLE void endTyping() const;

    ObjectListModel* Stack() { return &m_stack; }
    ObjectListModel* Floating() { return &m_floating; }

private:
    friend RunLong;
    GeneralCanvas();

    void Push(Visual* visual, Stacking stacking);
    /// Where an informing box goes: beneath the topmost visual that holds it back, else on top.
    int InformingIndex() const;
    void Drop(const QObject* visual);
    void PollTop();

    std::vector<const QObject*> m_interactive;
    std::int64_t m_skippedFrame = -1;
    std::uint64_t m_skippedChanges = 0;
    /// The input that had arrived when the last box left the stack.
    std::uint64_t m_changesBeforeClosing = 0;
    std::uint64_t m_takenBeforeThisFrame = 0;
    ObjectList<Visual> m_stack;
    ObjectList<Visual> m_floating;
};

/// While it is active, keys and clicks belong to an open list or menu and not to the window beneath.
class InputClaim : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool active MEMBER m_active WRITE SetActive NOTIFY activeChanged)

public:
    using QObject::QObject;
    void SetActive(bool active);

signals:
    void activeChanged();

private:
    bool m_active = false;
};

} // namespace Dravik::VelantoConnect
