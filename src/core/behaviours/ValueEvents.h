#pragma once

#include "model/Forward.h"
#include "platform/input/KeyCode.h"
#include "platform/loop/Event.h"
#include "platform/math/Color.h"

namespace Dravik::VelantoConnect {

using BoolEvent = Event<bool>;
using ColorEvent = Event<Color>;
using IntEvent = Event<int>;
using MediaEvent = Event<MediaBoxPtr>;
using StringEvent = Event<QString>;
using InputKeyEvent = Event<KeyCode>;
using DFileEvent = Event<DFilePtr>;

} // namespace Dravik::VelantoConnect
