#pragma once

#include "model/Forward.h"
#include "platform/loop/Event.h"

namespace Dravik::VelantoConnect {

/// Edits a scene's name, description and notes. Several views show them, and a scene need not have a row.
class SceneTexts
{
public:
    using Field = QString SceneData::*;

    static inline Event<> OnChanged;

    static void Set(const ScenePtr& scene, Field field, const QString& text);
    static void SetIfDifferent(const ScenePtr& scene, Field field, const QString& text);

    /// Asks for the right to edit first.
    static void AskForName(const ScenePtr& scene);
    /// The limit stops typing; a longer text that is there already stays whole.
    static void AskForText(const QString& title, const QString& text, int characterLimit,
                           std::function<void(const QString&)> onEntered);
};

} // namespace Dravik::VelantoConnect
