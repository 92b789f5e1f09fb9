#pragma once

#include "core/settings/KeySelection.h"
#include "settings/rows/SettingInputs.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// One action with its two keys.
class IN_KeyInputView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString firstInput READ FirstInput NOTIFY changed)
    Q_PROPERTY(QString secondaryInput READ SecondaryInput NOTIFY changed)
    Q_PROPERTY(Slot capturing MEMBER m_capturing NOTIFY changed)

public:
    enum Slot { NoSlot, First, Secondary };
    Q_ENUM(Slot)

    explicit IN_KeyInputView(KeySelection binding)
        : m_binding(std::move(binding))
    {}

    QString Title() const { return m_binding.GetName(); }
    QString FirstInput() const { return Caption(First, m_binding.FirstKey); }
    QString SecondaryInput() const { return Caption(Secondary, m_binding.SecondaryKey); }

    /// Makes that slot ask for a key.
    void SetCapturing(Slot slot);
    /// Puts the keys into the slot that asks, one after another, and gives the changed binding.
    KeySelection Capture(const std::vector<KeyCode>& keys);

signals:
    void changed();

private:
    QString Caption(Slot slot, KeyCode key) const;

    KeySelection m_binding;
    Slot m_capturing = NoSlot;
};

/// The table in which keys are bound: a click on a slot, and then the key.
class IN_KeySelector : public SettingInput
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* views READ Views CONSTANT)

public:
    IN_KeySelector()
        : SettingInput("SettingKeysRow")
    {}

    /// Edits `data` in place, which must outlive the row.
    void SetKeySelections(KeySelectionData& data);
    /// Binds the keys that went down in this frame. True when a capture took them.
    bool TakeInput();

    ObjectListModel* Views() { return m_views; }
    Q_INVOKABLE void capture(int row, bool primary);

private:
    KeySelectionData* m_keySelectionData = nullptr;
    /// A child, so that it outlives the drawing of this row.
    ObjectList<IN_KeyInputView>* m_views = new ObjectList<IN_KeyInputView>(this);
    /// -1 while no key is being captured.
    int m_activeRow = -1;
};

} // namespace Dravik::VelantoConnect
