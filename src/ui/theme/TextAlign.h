/*
 * Offers the three horizontal alignments as a scoped enum.
 */
#pragma once

namespace Dravik::VelantoConnect {

enum class TextAlign { Left, Center, Right };

} // namespace Dravik::VelantoConnect
