#pragma once

#include "model/media/ElementList.h"

#include <optional>

/// A text card is a media file whose text names further media files: its pictures.
namespace Dravik::VelantoConnect {

/// Nothing for a text that is no card.
std::optional<ElementList> ParseCard(const QByteArray& text);
QByteArray CardText(const ElementList& card);

/// The card in a text file's data on this device. A chart reads as a card without elements.
std::optional<ElementList> ReadCard(const DFile& file);
bool WriteCard(DFile& file, const ElementList& card);

/// The pictures on this device that a card knows only by their local ids.
std::vector<DFilePtr> PicturesWithoutServerId(const ElementList& card);

} // namespace Dravik::VelantoConnect
