#pragma once

#include "media/cards/TextCard.h"
#include "media/viewer/MediaElement.h"
#include "platform/system/Log.h"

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
        Tasks().Run(LoadText(FileOf(box)), [this](const QString& json) {
            if (!m_card->Load(json))
                Log::Warning("Data string yüklenemedi");
        });
    }

private:
    TextCard* m_card = new TextCard(this);
};

} // namespace Dravik::VelantoConnect
