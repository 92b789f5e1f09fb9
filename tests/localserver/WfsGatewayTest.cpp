#include "localserver/Refusal.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

#include <atomic>

namespace Dravik::VelantoConnect::Testing {

namespace {

class WfsGatewayTest : public testing::Test
{
protected:
    WfsGatewayTest()
    {
        server.SignIn();
        DataServerController::DataServerConfig->WAN = server.DirectUrl();
    }

    auto Features(const QString& url, WfsBoundingBox box = {}, const QString& filter = {}, int count = 0)
    {
        return RunTask(
            Process(DWfsRequest_GetFeature(url, {.Name = "ns:iller"}, "KML", std::move(box), filter, count)));
    }

    FakeAnswer answer{.Body = "<kml/>"};
    FakeHttpServer service{[this](const ReceivedRequest&) { return answer; }};
    LocalServerFixture server;
};

} // namespace

TEST_F(WfsGatewayTest, ListsTheFeatureTypesAndKeepsTheAddressesOwnParameters)
{
    answer.Body =
        "<WFS_Capabilities><FeatureTypeList><FeatureType><Name>a</Name><Title>İller</Title><SRS>EPSG:4326</"
        "SRS>"
        "</FeatureType><FeatureType><Name>b</Name></FeatureType></FeatureTypeList></WFS_Capabilities>";
    const auto reply =
        RunTask(Process(DataServer_Wfs_GetFeatureList(service.Url("/ows?map=x&REQUEST=GetMap"))));
    ASSERT_EQ(reply->FeatureTypes.size(), 2u);
    EXPECT_EQ(reply->FeatureTypes[0].Title, "İller");
    EXPECT_EQ(reply->FeatureTypes[1].Title, "b");
    EXPECT_EQ(service.Requests().back().Target,
              "/ows?map=x&service=WFS&version=1.0.0&request=GetCapabilities");
}

TEST_F(WfsGatewayTest, PassesBoxFilterAndCountAndHandsBackUtf8)
{
    const QByteArray start = "/?service=WFS&version=1.0.0&request=GetFeature&typeName=ns%3Ailler&"
                             "outputFormat=KML&srsName=EPSG%3A4326";
    answer.Body = "<?xml version='1.0' encoding='ISO-8859-1'?><kml>\xe7</kml>";
    const auto boxed = Features(service.Url(), {"26", "45", "36", "42"}, {}, 30);
    ASSERT_TRUE(boxed) << boxed.Message.toStdString();
    EXPECT_EQ(boxed->Content, "<kml>ç</kml>");
    ASSERT_EQ(service.Requests().size(), 1u);
    EXPECT_EQ(service.Requests().back().Target,
              start + "&maxFeatures=30&bbox=26%2C36%2C45%2C42%2CEPSG%3A4326");
    const auto filtered = Features(service.Url(), {}, "[A='ç&+']");
    ASSERT_TRUE(filtered) << filtered.Message.toStdString();
    ASSERT_EQ(service.Requests().size(), 2u);
    EXPECT_EQ(service.Requests().back().Target, start + "&cql_filter=%5BA%3D%27%C3%A7%26%2B%27%5D");
}

TEST_F(WfsGatewayTest, AServicesFailureBecomesAnErrorReply)
{
    for (const FakeAnswer& bad : {AnswerFor(Failure::Status500), AnswerFor(Failure::Garbage),
                                  FakeAnswer::Drop(), FakeAnswer::Silence()}) {
        answer = bad;
        EXPECT_EQ(Features(service.Url())->Error.Number, Refusal::ServiceFailed);
    }
    answer = {.Body = "<ServiceExceptionReport><ServiceException>No such "
                      "layer</ServiceException></ServiceExceptionReport>"};
    EXPECT_TRUE(Features(service.Url()).Message.contains("No such layer"));
}

TEST_F(WfsGatewayTest, AsksOnlyWebAddressesAndOnlyForASignedInUser)
{
    EXPECT_EQ(Features("file:///etc/passwd")->Error.Number, Refusal::Malformed);
    ApplicationContainer::LicenseLoginData.session_token = "wrong";
    EXPECT_EQ(Features(service.Url()).Status, OperationStatus::INVALID_SESSION);
    EXPECT_TRUE(service.Requests().empty());
}

TEST_F(WfsGatewayTest, ARedirectAwayFromTheWebIsAServiceThatCouldNotBeReached)
{
    // The user's own address is a good one, so the words must not blame it.
    for (const QByteArray location :
         {"ftp://127.0.0.1/wfs", "file:///etc/passwd", "https://127.0.0.1:1/wfs"}) {
        answer = {.Status = 302, .Headers = "Location: " + location + "\r\n"};
        const auto reply = Features(service.Url());
        EXPECT_EQ(reply->Error.Number, Refusal::ServiceFailed) << location.constData();
        EXPECT_FALSE(reply.Message.contains("must begin with")) << reply.Message.toStdString();
        EXPECT_TRUE(reply.Message.contains("WFS service")) << reply.Message.toStdString();
    }
}

TEST(WfsGatewayAnswers, AServicesAnswerKeepsToTheAnswersBudget)
{
    std::atomic<int> mebibytes = 0;
    FakeHttpServer service{[&](const ReceivedRequest&) {
        return FakeAnswer{.Body = "<kml>" + QByteArray(mebibytes << 20, 'k') + "</kml>"};
    }};
    LocalServerFixture server({Ayse}, {.Arguments = {"--answer-memory", "8"}});
    server.SignIn();
    DataServerController::DataServerConfig->WAN = server.DirectUrl();
    // A service that answers more than the whole budget is refused, not answered beside it.
    for (const auto& [size, error] : {std::pair{1, 0}, std::pair{10, int(Refusal::TooLarge)}}) {
        mebibytes = size;
        const auto answered =
            RunTask(Process(DWfsRequest_GetFeature(service.Url(), {.Name = "ns:iller"}, "KML", {}, {}, 0)));
        EXPECT_EQ(answered->Error.Number, error) << size;
    }
}

} // namespace Dravik::VelantoConnect::Testing
