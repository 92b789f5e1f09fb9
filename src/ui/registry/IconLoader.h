#pragma once

#include "model/tree/IconData.h"
#include "platform/loop/Event.h"
#include "ui/canvas/RunLong.h"
#include "ui/registry/AssetManifest.h"

namespace Dravik::VelantoConnect {

/// The built-in catalogue of icons in six categories.
class IconLoader : public QObject, public RunLong<IconLoader>
{
public:
    /// Transparent for an unknown category, and, with a log line, for an index outside its category.
    Sprite GetSprite(const IconData& data);

private:
    friend RunLong;
    IconLoader() = default;
};

} // namespace Dravik::VelantoConnect
