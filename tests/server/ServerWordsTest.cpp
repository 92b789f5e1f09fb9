/*
 * Checks that the server's English error sentences reach a Turkish user in Turkish and an English
 * user unchanged. The first test goes the whole way, through a local data server that is asked for
 * map services which fail in different ways. The second gives sentences straight to the
 * translating function. Both switch the interface language, which is shared by the whole program,
 * and so both put it back at the end.
 */
#include "server/data/ServerWords.h"
#include "core/config/InitConfig.h"
#include "server/data/DataServer.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// An address where nothing listens: a port that was free a moment ago.
QString Unanswered()
{
    // Listening without a port number lets the system pick a free one. The probe closes on return,
    // so nothing answers there when the address is used.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QString("http://127.0.0.1:%1/wfs").arg(probe.serverPort());
}

} // namespace

// The team's server words its refusals in English. A Turkish user who asks it for a map service that fails
// reads why in Turkish, while an English user reads the server's own words.
TEST(ServerWords, AFailedMapServiceIsToldInTheLanguageOfTheInterface)
{
    // A guard is used because a failed ASSERT leaves the test at once and would otherwise pass
    // Turkish on to later tests.
    const auto restore = qScopeGuard([] { InitConfig::SetIsTurkish(false); });
    // The short time limit makes the server give up on the silent service soon.
    LocalServerFixture server({Ayse}, {.Arguments = {"--wfs-timeout", "1"}});
    server.SignIn();
    FakeHttpServer silent([](const ReceivedRequest&) { return FakeAnswer::Silence(); });

    const struct
    {
        QString Address;
        QString English;
        QString Turkish;
    } cases[] = {
        {Unanswered(), "The WFS service failed: it could not be reached.", "WFS servisine ulaşılamadı."},
        {silent.Url("/wfs"), "The WFS service failed: it did not answer in time.",
         "WFS servisi zamanında yanıt vermedi."},
        {"ftp://127.0.0.1/wfs", "A WFS address must begin with http:// or https://.",
         "WFS adresi http:// ya da https:// ile başlamalı."},
    };
    for (const auto& each : cases) {
        for (const bool turkish : {false, true}) {
            InitConfig::SetIsTurkish(turkish);
            // The address goes to the data server, which tries the service itself and words the
            // failure; the client only translates the sentence.
            const auto reply = RunTask(Process(DataServer_Wfs_GetFeatureList(each.Address)));
            ASSERT_FALSE(reply);
            // The word before the sentence changes with the language too, so the first case reads
            // "Hata: WFS servisine ulaşılamadı." in Turkish.
            const QString expected = turkish ? "Hata: " + each.Turkish : "Error: " + each.English;
            EXPECT_TRUE(reply.Message.startsWith(expected + " [Code: "))
                << reply.Message.toStdString() << " for " << each.Address.toStdString();
        }
    }
}

TEST(ServerWords, WordsOfTheServerThatAreNotKnownStayAsTheyCame)
{
    const auto restore = qScopeGuard([] { InitConfig::SetIsTurkish(false); });
    InitConfig::SetIsTurkish(true);
    // A sentence without a translation is passed through, so a newer server's message is still
    // shown.
    EXPECT_EQ(InUiLanguage("Something new went wrong."), "Something new went wrong.");
    // What the service itself said is quoted as it said it.
    EXPECT_EQ(InUiLanguage("The WFS service failed: Layer x is unknown"),
              "WFS servisi bir hata bildirdi: Layer x is unknown");
    // The number is carried over into the Turkish sentence: 404 here, and likewise 512 and 2 in
    // the sentences below.
    EXPECT_EQ(InUiLanguage("The WFS service failed: it answered with status 404."),
              "WFS servisi 404 durum koduyla yanıt verdi.");
    EXPECT_EQ(InUiLanguage("The WFS service failed: it sent the request on to an address that does not begin "
                           "with http:// or https://."),
              "WFS servisi isteği http:// ya da https:// ile başlamayan bir adrese yönlendirdi.");
    EXPECT_EQ(InUiLanguage("The answer would be larger than 512 MiB, all that the server gives to answers at "
                           "once."),
              "Yanıt, sunucunun aynı anda tüm yanıtlara ayırdığı 512 MiB'tan büyük olurdu.");
    EXPECT_EQ(InUiLanguage("You have 2 map-service requests under way already; try again once they have been "
                           "answered."),
              "Harita servislerine şu anda 2 isteğiniz sürüyor; onlar yanıtlanınca yeniden deneyin.");
    InitConfig::SetIsTurkish(false);
    // The same sentence that was translated above now stays as it is, since English needs no
    // translation.
    EXPECT_EQ(InUiLanguage("The WFS service failed: it answered with status 404."),
              "The WFS service failed: it answered with status 404.");
}

} // namespace Dravik::VelantoConnect::Testing
