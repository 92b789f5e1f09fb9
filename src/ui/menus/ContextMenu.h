#pragma once

#include "platform/input/Input.h"
#include "platform/loop/Event.h"
#include "platform/math/Color.h"
#include "ui/registry/Sprite.h"

#include <vector>

namespace Dravik::VelantoConnect {

class ContextViewContainer;

/// A yes-or-no question about the present state, asked afresh whenever a menu opens. See Validators.h.
using ContextItemValidator = std::function<bool()>;

/// One command of a menu.
struct ContextData
{
    /// The Turkish caption; it serves both languages while `EnText` is empty.
    QString Text;
    QString EnText;
    VelantoConnect::Sprite Sprite;
    Action OnClicked;
    std::vector<ContextItemValidator> Validators;
    bool ReverseValidator = false;
    /// Leaves an invalid item out instead of showing it disabled.
    bool DestroyIfNotValid = false;
    /// Only in debug builds.
    bool Development = false;
    VelantoConnect::Color Color{0.75f, 0.75f, 0.75f, 1};
    VelantoConnect::Color DisabledColor{1, 1, 1, 0.125f};
    /// Shown while the pointer rests on the item.
    QString Help = {};

    ContextData WithHelp(const QString& turkish, const QString& english) const;
    bool IsValid() const;
    VelantoConnect::Color ValidatedColor() const;
};

/// The menu of one row or button.
struct ContextContainer
{
    std::vector<ContextData> ContextDatas;
    /// The menu opens only when all of these hold or, with `ReverseValidator`, when none does.
    std::vector<ContextItemValidator> Validator;
    bool ReverseValidator = false;
    /// When set, the menu goes when this object does, so its commands may capture it.
    const QObject* Owner = nullptr;
};

/// Shows one menu at a time. Call `Show` from a row's `onRightClicked`, a `RightClickArea` or a button.
class ContextMenu
{
public:
    /// At a window position. A menu that has no item to show does not open.
    static void Show(const ContextContainer& container, QPointF position = Input::MousePosition());
    static void Hide();
    /// Null while no menu is open.
    static ContextViewContainer* ActiveContextContainer();
};

} // namespace Dravik::VelantoConnect
