/*
 * Loads a box's text in the background and hands it to the card that the view draws. A text that
 * cannot be read leaves the card as it was.
 */
#pragma once

#include "media/cards/TextCard.h"
#include "media/viewer/MediaElement.h"
#include "platform/system/Log.h"
#include "storage/files/MediaPaths.h"

namespace Dravik::VelantoConnect {

/// Shows a text box, without any editing. CardBox.qml draws it.
class TextEditorElement : public MediaElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The media viewer makes it.")
    Q_PROPERTY(Dravik::VelantoConnect::TextCard* card MEMBER m_card CONSTANT)

public:
    QString ViewName() const override { return "CardBox"; }

    void SetContext(const MediaBoxData& box) override
    {
        const DFilePtr file = FileOf(box);
        // The file is captured by value, because the callback runs after this method has returned.
        Tasks().Run(LoadText(file), [this, file](const QString& json) {
            if (m_card->Load(json))
                return;
            Log::Warning("Data string yüklenemedi");
            // An empty text holds nothing to keep, so it is only logged.
            if (!json.isEmpty())
                SetAsideData(*file, "The text card cannot be read");
        });
    }

private:
    TextCard* m_card = new TextCard(this);
};

} // namespace Dravik::VelantoConnect
