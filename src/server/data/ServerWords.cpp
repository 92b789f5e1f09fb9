/*
 * Looks a server message up in an ordered table of English patterns and gives the Turkish text of
 * the first that matches, with the captured number or words filled in. The table is built at the
 * first lookup and kept for the rest of the run. A message that matches nothing, or an interface
 * that is not in Turkish, gets the server's words back unchanged.
 */
#include "server/data/ServerWords.h"

#include "core/config/InitConfig.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

// One pattern and its translation. Only the first capture is ever used, so a pattern with a second
// one would lose it.
struct Wording
{
    /// The whole of the server's words; what it captures fills %1 of the translation.
    QRegularExpression English;
    QString Turkish;
};

/// The refusals of the map-service calls, which name what went wrong outside, and those of a busy server. The
/// first that matches wins, so the service's own words, quoted after the common beginning, come last.
const std::vector<Wording>& Wordings()
{
    static const std::vector<Wording> wordings = [] {
        // The general WFS pattern with `(.*)` also fits the specific WFS failures above it. Were
        // it moved up, "The WFS service failed: it answered with status 503." would come out half
        // in English, instead of as "WFS servisi 503 durum koduyla yanıt verdi." A new specific
        // WFS failure therefore belongs before it.
        const std::pair<QString, QString> table[] = {
            {R"(The WFS service failed: it could not be reached\.)", "WFS servisine ulaşılamadı."},
            {R"(The WFS service failed: it did not answer in time\.)",
             "WFS servisi zamanında yanıt vermedi."},
            {R"(The WFS service failed: its answer is too large\.)", "WFS servisinin yanıtı çok büyük."},
            {R"(The WFS service failed: the request was given up\.)",
             "WFS servisine yapılan istek bırakıldı."},
            {R"(The WFS service failed: it redirected the request more than (\d+) times\.)",
             "WFS servisi isteği %1 kereden fazla yönlendirdi."},
            {R"(The WFS service failed: it sent the request on to an address that does not begin with )"
             R"(http:// or https://\.)",
             "WFS servisi isteği http:// ya da https:// ile başlamayan bir adrese yönlendirdi."},
            {R"(The WFS service failed: it answered with status (\d+)\.)",
             "WFS servisi %1 durum koduyla yanıt verdi."},
            {R"(The WFS service failed: its answer is not a WFS document\.)",
             "WFS servisinin yanıtı bir WFS belgesi değil."},
            {R"(The WFS service failed: its answer is not a list of feature types\.)",
             "WFS servisinin yanıtı bir katman listesi değil."},
            {R"(The WFS service failed: (.*))", "WFS servisi bir hata bildirdi: %1"},
            {R"(A WFS address must begin with http:// or https://\.)",
             "WFS adresi http:// ya da https:// ile başlamalı."},
            {R"(You have (\d+) map-service requests under way already; try again once they have been answered\.)",
             "Harita servislerine şu anda %1 isteğiniz sürüyor; onlar yanıtlanınca yeniden deneyin."},
            {R"(The server is waiting for (\d+) map-service requests already; try again once yours has been )"
             R"(answered\.)",
             "Sunucu şu anda %1 harita servisi isteğini bekliyor; sizinki yanıtlanınca yeniden deneyin."},
            {R"(The answer would be larger than (\d+) MiB, all that the server gives to answers at once\.)",
             "Yanıt, sunucunun aynı anda tüm yanıtlara ayırdığı %1 MiB'tan büyük olurdu."},
            {R"(The server is busy with other large answers; try again in a moment\.)",
             "Sunucu başka büyük yanıtlarla meşgul; biraz sonra yeniden deneyin."},
        };
        std::vector<Wording> built;
        // Anchoring makes the pattern cover the whole message, so a sentence with anything added
        // stays untranslated. The dot must match line breaks as well, or a service's error text of
        // several lines would fail to match `(.*)` up to its end.
        for (const auto& [english, turkish] : table)
            built.push_back({QRegularExpression(QRegularExpression::anchoredPattern(english),
                                                QRegularExpression::DotMatchesEverythingOption),
                             turkish});
        return built;
    }();
    return wordings;
}

} // namespace

QString InUiLanguage(const QString& serverMessage)
{
    if (!InitConfig::IsTurkish())
        return serverMessage;
    for (const Wording& wording : Wordings()) {
        const QRegularExpressionMatch match = wording.English.match(serverMessage);
        if (!match.hasMatch())
            continue;
        // `arg` is called only where there is a capture, since Qt warns about a text that has no
        // place marker to fill.
        return wording.English.captureCount() > 0 ? wording.Turkish.arg(match.captured(1)) : wording.Turkish;
    }
    // A change in the server's wording ends up here too: the user then sees English, and no error
    // is raised.
    return serverMessage;
}

} // namespace Dravik::VelantoConnect
