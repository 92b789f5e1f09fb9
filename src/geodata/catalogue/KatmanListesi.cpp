/*
 * Fetches a catalogue of map services as XML and lists them as rows that can be ticked. The ticks
 * live in the static aktif_katmanlar, by service address, so a window opened later shows the same
 * ones. Show opens the window and starts load_xml, which awaits the reply, fills the rows through
 * ListServices and then sets the two state flags.
 */
#include "geodata/catalogue/KatmanListesi.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"
#include "geodata/readers/TextEncoding.h"
#include "geodata/readers/Xml.h"
#include "platform/net/Http.h"
#include "platform/system/Log.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double CatalogueTimeoutSeconds = 30;

} // namespace

// The trimmed address is the key in aktif_katmanlar, so white space around it in the XML cannot
// make a second key.
KatmanListeKutusu::KatmanListeKutusu(QString name, QString summary, const QString& address)
    : m_name(std::move(name))
    , m_summary(std::move(summary))
    , m_servisUrl(address.trimmed())
{}

bool KatmanListeKutusu::IsTicked() const
{
    return KatmanListesi::aktif_katmanlar.contains(m_servisUrl);
}

void KatmanListeKutusu::tiklandi_toggle(bool ticked)
{
    if (ticked)
        KatmanListesi::yeni_katman_secildi(m_servisUrl);
    else
        KatmanListesi::katman_kapatildi(m_servisUrl);
    emit tickedChanged();
}

KatmanListesi::KatmanListesi()
    : DialogBox(Blocking::Yes, "CatalogueView", "Geodata")
{
    m_title = STR::Pick("Çevrimiçi Kaynaklar", "Online Sources");
    m_confirmText = STR::Pick("Tamam", "OK");
    m_cancelText.clear();
    m_declineText = STR::Pick("Tümünü Devre Dışı Bırak", "Disable All");
}

KatmanListesi* KatmanListesi::Show()
{
    auto* window = new KatmanListesi;
    window->Open();
    window->m_tasks.Run(window->load_xml());
    return window;
}

void KatmanListesi::yeni_katman_secildi(const QString& address)
{
    // Ticking A, B and A again leaves A, B.
    if (!aktif_katmanlar.contains(address))
        aktif_katmanlar.append(address);
}

void KatmanListesi::tiklandi_tumunu_devre_disi_birak()
{
    // Goes row by row rather than emptying the list, so that each row emits tickedChanged.
    for (KatmanListeKutusu* row : m_rows.Items())
        row->tiklandi_toggle(false);
}

Task<> KatmanListesi::load_xml()
{
    const QString address = InitConfig::Get().CatalogueAddress + "/cografiveriservishavuzu";
    const HttpReply reply = co_await Http::Send(HttpRequest::Get(address, CatalogueTimeoutSeconds));
    bool listed = false;
    if (reply.IsSuccess())
        listed = ListServices(reply.Body);
    else
        Log::Error("The service catalogue cannot be fetched: " + reply.Error);
    // Set before m_loading falls, so the end of loading never shows with an outdated result.
    Change(m_failed, !listed);
    Change(m_loading, false);
}

bool KatmanListesi::ListServices(const QByteArray& catalogue)
{
    QString error;
    const XmlDocument document = Xml::Parse(ToUtf8(catalogue), &error);
    if (!document) {
        Log::Error("The service catalogue is not XML: " + error);
        return false;
    }

    for (const pugi::xml_node service : Xml::Descendants(*document, {"tucbsServis"})) {
        const pugi::xml_node name = Xml::FirstChild(service, {"servisAdi"});
        const pugi::xml_node summary = Xml::FirstChild(service, {"ozetBilgi"});
        const pugi::xml_node address = Xml::FirstChild(service, {"servisUrl"});
        // Ends the loop but keeps the rows so far: if the third of five entries lacks its address,
        // two rows stay and the result is still true.
        if (!name || !summary || !address) {
            Log::Error("The service catalogue has an incomplete entry; the list ends there.");
            break;
        }
        // The row has no parent, so the list takes it over.
        m_rows.Append(new KatmanListeKutusu(Xml::Text(name).simplified(), Xml::Text(summary).simplified(),
                                            Xml::Text(address)));
    }
    return true;
}

} // namespace Dravik::VelantoConnect
