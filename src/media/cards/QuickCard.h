#pragma once

#include "model/Records.h"

namespace Dravik::VelantoConnect {

/// A new text box whose card holds one centred text. Its file is written and queued for upload; the box
/// belongs to no scene yet. Null when the file cannot be written.
MediaBoxPtr GetNewTextMediaBoxData(const QString& text, Color backgroundColor, Color foregroundColor);

} // namespace Dravik::VelantoConnect
