/*
 * Builds a text box out of a single string: one text element is wrapped in an ElementList, written
 * as JSON into a new file, and that file becomes the box's only media.
 */
#include "media/cards/QuickCard.h"

#include "model/media/ElementList.h"
#include "platform/json/Json.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"

namespace Dravik::VelantoConnect {

namespace {

// 512 for the middle plus 2 for the centre.
constexpr int Centred = 514;
constexpr int QuickCardFont = 6;

} // namespace

MediaBoxPtr GetNewTextMediaBoxData(const QString& text, Color backgroundColor, Color foregroundColor)
{
    // The anchors are fractions of the card: from 0.087 to 0.903 of 1920 leaves the text about
    // 1566 pixels of width.
    const ElementData element{
        .Text = text,
        .Color = foregroundColor,
        .ElementType = ElementType::Text,
        .TextAlign = Centred,
        .FontAssetIndex = QuickCardFont,
        .RectTransformData = {.AnchorMin = {0.08715149f, 0.09271377f},
                              .AnchorMax = {0.9028485f, 0.9072862f},
                              .Scale = {1, 1, 0},
                              .Rotation = {0, 0, 0, 1}},
    };
    const DFilePtr file = FileWizard::CreateNewDFile(FileFormat::txt);
    file->DataString = QString::fromUtf8(Json::ToText(ElementList{backgroundColor, {element}}));
    if (!SaveData(file, false))
        return nullptr;

    auto box = std::make_shared<MediaBoxData>();
    box->MediaType = MediaType::Text;
    box->MediaDatas = {file};
    return box;
}

} // namespace Dravik::VelantoConnect
