#pragma once

#include "model/Forward.h"
#include "platform/loop/SingletonBase.h"
#include "ui/dialogs/DialogBox.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// One row of the uploads window.
class UploadView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by UploadsWindow")
    Q_PROPERTY(QString nameText MEMBER m_nameText NOTIFY changed)
    Q_PROPERTY(QString sizeText MEMBER m_sizeText NOTIFY changed)

public:
    explicit UploadView(DFilePtr file);

    const DFilePtr& File() const { return m_file; }
    void RefreshInfo();
    Q_INVOKABLE void cancel();

signals:
    void changed();

private:
    DFilePtr m_file;
    QString m_nameText;
    QString m_sizeText;
};

/// Lists the files that were in the upload queue when it was opened.
class UploadsWindow : public DialogBox, public Single::SingletonBase<UploadsWindow>
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* rows READ Rows CONSTANT)

public:
    UploadsWindow();

    ObjectListModel* Rows() { return &m_rows; }
    Q_INVOKABLE void toggle();
    void OnClicked_Close();

    void AddView(const DFilePtr& file);
    /// These do nothing for a file without a row.
    void RefreshFileInfo(const DFilePtr& file);
    void RemoveFile(const DFilePtr& file);

private:
    void Confirm() override { OnClicked_Close(); }
    void Cancel() override { OnClicked_Close(); }
    UploadView* RowOf(const DFilePtr& file) const;

    ObjectList<UploadView> m_rows{this};
};

} // namespace Dravik::VelantoConnect
