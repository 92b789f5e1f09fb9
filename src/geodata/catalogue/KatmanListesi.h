#pragma once

#include "platform/loop/TaskOwner.h"
#include "ui/dialogs/DialogBox.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// A row of the layer list: one service, which can be ticked.
class KatmanListeKutusu : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list")
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString summary MEMBER m_summary CONSTANT)
    Q_PROPERTY(bool ticked READ IsTicked WRITE tiklandi_toggle NOTIFY tickedChanged)

public:
    KatmanListeKutusu(QString name, QString summary, const QString& address);

    bool IsTicked() const;
    void tiklandi_toggle(bool ticked);

signals:
    void tickedChanged();

private:
    QString m_name;
    QString m_summary;
    QString m_servisUrl;
};

/// The layer list: a window with the services of the national geodata catalogue.
class KatmanListesi : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by C++")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* services READ Services CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
    /// The catalogue could not be fetched or read, as opposed to listing no services.
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)

public:
    /// Opens the window and fetches the catalogue.
    static KatmanListesi* Show();

    /// The addresses of the ticked services, in the order in which they were ticked.
    static inline QStringList aktif_katmanlar;
    static void yeni_katman_secildi(const QString& address);
    static void katman_kapatildi(const QString& address) { aktif_katmanlar.removeAll(address); }

    void tiklandi_tumunu_devre_disi_birak();
    ObjectListModel* Services() { return &m_rows; }

protected:
    void Decline() override { tiklandi_tumunu_devre_disi_birak(); }

private:
    KatmanListesi();

    Task<> load_xml();
    /// Returns false when the text is not XML.
    bool ListServices(const QByteArray& catalogue);

    ObjectList<KatmanListeKutusu> m_rows;
    bool m_loading = true;
    bool m_failed = false;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
