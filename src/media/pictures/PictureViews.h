/*
 * Makes one `ProgressivePicture` for each of the first files of a box and lets it load its file,
 * with the number fixed by the subclass: 1 for the full view, 2 for the comparison. `SetContext`
 * has to run before QML reads the pictures, as their list is a constant property. `Dispose` only
 * stops the loading; the pictures live on as children of the view.
 */
#pragma once

#include "core/settings/UserSettings.h"
#include "media/pictures/ProgressivePicture.h"
#include "media/viewer/MediaElement.h"

namespace Dravik::VelantoConnect {

/// Shows the first files of a box side by side. PictureBox.qml draws it.
class PictureView : public MediaElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The media viewer makes it.")
    Q_PROPERTY(QList<QObject*> pictures READ Pictures CONSTANT)
    Q_PROPERTY(bool outlined MEMBER m_isOutlined CONSTANT)

public:
    QString ViewName() const override { return "PictureBox"; }

    void SetContext(const MediaBoxData& box) override
    {
        for (std::size_t index = 0; index < m_pictureCount; ++index)
            m_pictures.emplace_back(new ProgressivePicture(this))->SetData(FileOf(box, index));
    }

    void Dispose() override
    {
        for (ProgressivePicture* picture : m_pictures)
            picture->StopLoading();
    }

protected:
    explicit PictureView(std::size_t pictureCount)
        : m_pictureCount(pictureCount)
    {}

private:
    QList<QObject*> Pictures() const { return {m_pictures.begin(), m_pictures.end()}; }

    std::size_t m_pictureCount;
    std::vector<ProgressivePicture*> m_pictures;
    // Read once when the view is made, so a later change of the setting does not reach this view.
    bool m_isOutlined = UserSettings::ShowOutlineOnImages();
};

class SinglePictureFullView : public PictureView
{
public:
    SinglePictureFullView()
        : PictureView(1)
    {}
};

class ComparePictureView : public PictureView
{
public:
    ComparePictureView()
        : PictureView(2)
    {}
};

} // namespace Dravik::VelantoConnect
