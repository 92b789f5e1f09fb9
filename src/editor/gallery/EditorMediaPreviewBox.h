#pragma once

#include "media/cards/TextCard.h"
#include "media/charts/ChartLogic.h"
#include "model/media/MediaBoxData.h"
#include "platform/loop/TaskOwner.h"
#include "storage/uploads/UploadAnimator.h"
#include "storage/views/MediaPicture.h"

namespace Dravik::VelantoConnect {

/// One file of a media box: its preview, what a click on that does, its description and its upload badge.
/// MediaPreviewTile.qml draws it.
class EditorMediaPreviewBox : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A media box makes its previews.")
    Q_PROPERTY(Dravik::VelantoConnect::MediaPicture* picture MEMBER m_picture CONSTANT)
    /// A chart or a text card is shown in small as it is, for it has no picture of its own; else null.
    Q_PROPERTY(Dravik::VelantoConnect::ChartLogic* chart MEMBER m_chart CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::TextCard* card MEMBER m_card CONSTANT)
    Q_PROPERTY(bool cardLoaded MEMBER m_isCardLoaded NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::UploadAnimator* badge MEMBER m_badge CONSTANT)
    Q_PROPERTY(QString actionIcon MEMBER m_actionIcon NOTIFY changed)
    Q_PROPERTY(QString previewMessage MEMBER m_previewMessage NOTIFY changed)
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(QString descriptionTitle READ DescriptionTitle NOTIFY changed)
    Q_PROPERTY(bool downloading MEMBER m_isDownloading NOTIFY changed)
    Q_PROPERTY(bool overlaysShown MEMBER m_overlaysShown NOTIFY changed)

public:
    static constexpr int MaxDescriptionLength = 30;

    void Init(DFilePtr file, MediaType type);

    void OnPreviewClicked();
    void OnEditDescriptionClicked();
    void OnEditDescriptionAccepted(const QString& text);
    void SetDescriptionText(const QString& text);
    void ShowHideOverlays(bool shown);
    /// Draws the chart or the card in small again, as its file now holds it.
    void ShowContent();
    const DFilePtr& File() const { return m_file; }

    /// As it is shown: a long one is cut short.
    QString Description() const { return m_description; }

    Q_INVOKABLE void open()
    {
        Guarded([this] { OnPreviewClicked(); });
    }
    Q_INVOKABLE void editDescription()
    {
        Guarded([this] { OnEditDescriptionClicked(); });
    }

signals:
    void changed();

private:
    QString DescriptionTitle() const;
    void ShowUsualAction();
    void ShowAction(const Sprite& icon, const QString& message);
    Task<> AfterDProgress();
    Task<> ShowPicture();
    Task<> DownloadVideo();
    void OpenChart();

    DFilePtr m_file;
    MediaType m_type = MediaType::Picture;
    MediaPicture* m_picture = new MediaPicture(this);
    UploadAnimator* m_badge = new UploadAnimator(this);
    ChartLogic* m_chart = nullptr;
    TextCard* m_card = nullptr;
    bool m_isCardLoaded = false;
    QString m_actionIcon;
    QString m_previewMessage;
    QString m_description;
    bool m_isDownloading = false;
    bool m_overlaysShown = true;
    TaskOwner m_tasks;
};

/// What the gallery calls a box of that type.
QString MediaTypeName(MediaType type);
/// Tells the user that a file's content is neither on this device nor to be had from the server.
void WarnOfMissingContent();

} // namespace Dravik::VelantoConnect
