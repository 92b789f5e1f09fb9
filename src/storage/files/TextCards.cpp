/*
 * Converts a card between its JSON text and an element list, reading from the data file on disk
 * and writing through WriteData.
 */
#include "storage/files/TextCards.h"

#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"

namespace Dravik::VelantoConnect {

std::optional<ElementList> ParseCard(const QByteArray& text)
{
    return Json::TryFromText<ElementList>(text);
}

QByteArray CardText(const ElementList& card)
{
    return Json::ToText(card, JsonStyle::Compact);
}

std::optional<ElementList> ReadCard(const DFile& file)
{
    if (file.Format != FileFormat::txt)
        return std::nullopt;
    // Not set aside when it is no card: a text file may hold plain text.
    const std::optional<QByteArray> text = ReadWholeFile(ReadDataPath(file));
    return text ? ParseCard(*text) : std::nullopt;
}

bool WriteCard(DFile& file, const ElementList& card)
{
    // WriteData goes by `DataString` first only for a text, so the file's format has to be txt.
    file.DataString = QString::fromUtf8(CardText(card));
    return WriteData(file);
}

std::vector<DFilePtr> PicturesWithoutServerId(const ElementList& card)
{
    std::vector<DFilePtr> pictures = card.GetDFiles();
    // The list shares its objects with the card, so an id set on one of them shows in the card's
    // next CardText.
    std::erase_if(pictures, [](const DFilePtr& picture) {
        return picture->HasUploaded() || !IsLocalDataReady(*picture);
    });
    return pictures;
}

} // namespace Dravik::VelantoConnect
