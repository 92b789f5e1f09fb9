/*
 * Tests the ERP client's SOAP calls against a fake server: the envelope that goes out, the values
 * read from an answer, and the ways a call can fail. A test wraps its XML in an envelope with
 * AnswerWith and then makes a call. Synchronous calls return a value or throw, while asynchronous
 * ones report through an event that carries the caller's own number.
 */
#include "core/config/InitConfig.h"
#include "server/erp/IasWebService.h"
#include "support/FakeHttpServer.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

class ErpClient : public testing::Test
{
protected:
    ErpClient()
    {
        InitConfig::Get().ErpServiceUrl = server.Url("/erp");
        InitConfig::Get().ErpRequestNamespace = "urn:in";
        InitConfig::Get().ErpResponseNamespace = "urn:out";
    }

    // The r prefix stands for urn:out, the response namespace set in the constructor, so the two
    // must change together. Assigning a whole new answer also clears what an earlier call had set.
    void AnswerWith(const QByteArray& content, int status = 200)
    {
        answer = {.Status = status,
                  .Body = R"(<e:Envelope xmlns:e="urn:e" xmlns:r="urn:out" xmlns:xsi="urn:xsi"><e:Body>)"
                          + content + "</e:Body></e:Envelope>"};
    }

    FakeAnswer answer;
    FakeHttpServer server{[this](const ReceivedRequest&) { return answer; }};
};

} // namespace

TEST_F(ErpClient, ACallGoesOutWithItsTypedParametersInOrder)
{
    AnswerWith(R"(<r:callIASServiceResponse><x xsi:type="xsd:int">42</x></r:callIASServiceResponse>)");
    // The argument a<b must arrive as a&lt;b, or it would break the XML.
    EXPECT_EQ(iasWebServiceImplService().callIASService("s", "id", "a<b", "int", true).toInt(), 42);

    const ReceivedRequest& request = server.Requests().back();
    EXPECT_EQ(request.Headers["soapaction"], "\"\"");
    EXPECT_TRUE(request.Body.contains(R"(xmlns:tns="urn:in")"));
    EXPECT_TRUE(request.Body.contains(
        R"(<tns:callIASService><sessionid xsi:type="xsd:string">s</sessionid>)"
        R"(<serviceid xsi:type="xsd:string">id</serviceid><args xsi:type="xsd:string">a&lt;b</args>)"
        R"(<returntype xsi:type="xsd:string">int</returntype>)"
        R"(<permanent xsi:type="xsd:boolean">true</permanent></tns:callIASService>)"));
}

TEST_F(ErpClient, TheServiceListMayBeReferencedAbsentOrWrong)
{
    iasWebServiceImplService client;
    // The list does not stand in the response itself: the href #a points to an element beside it,
    // which the client has to look up.
    AnswerWith(R"(<r:listIASServicesResponse><x href="#a"/></r:listIASServicesResponse>)"
               R"(<multiRef id="a" xsi:type="enc:Array"><i>one</i><i>two</i></multiRef>)");
    EXPECT_EQ(client.listIASServices("s"), (QStringList{"one", "two"}));
    // A nil value gives no list at all, plain text where a list belongs is a bad cast, and an
    // unexpected response element is a SOAP error.
    AnswerWith(R"(<r:listIASServicesResponse><x xsi:nil="true"/></r:listIASServicesResponse>)");
    EXPECT_FALSE(client.listIASServices("s"));
    AnswerWith("<r:listIASServicesResponse><x>text</x></r:listIASServicesResponse>");
    EXPECT_THROW(client.listIASServices("s"), std::bad_cast);
    AnswerWith("<r:somethingElse/>");
    EXPECT_THROW(client.logout("s"), SoapError);
}

TEST_F(ErpClient, AnAsynchronousCallCarriesItsFaultOrCancellation)
{
    AnswerWith("<e:Fault><faultstring>No such user</faultstring></e:Fault>", 500);
    iasWebServiceImplService client;
    QObject listener;
    // Keyed by the number given to each call, since the two may finish in either order.
    std::map<int, loginCompletedEventArgs> outcomes;
    client.loginCompleted.Attach(
        &listener, [&](auto&, const auto& outcome) { outcomes[outcome.UserState.toInt()] = outcome; });

    client.loginAsync("c", "tr", "db", "host", "app", "user", "pass", 1);
    client.loginAsync("c", "tr", "db", "host", "app", "user", "pass", 2);
    // Cancels the second call by its number and leaves the first to get its fault. A cancelled
    // call still raises the event.
    client.CancelAsync(2);
    ASSERT_TRUE(StepUntil([&] { return outcomes.size() == 2; }));
    EXPECT_EQ(outcomes[1].Error, "No such user");
    EXPECT_TRUE(outcomes[2].Cancelled);
    // Reading the result throws in both cases, so a listener that forgets to check cannot take a
    // failed login for a good one.
    EXPECT_THROW(outcomes[1].Result(), SoapError);
    EXPECT_THROW(outcomes[2].Result(), SoapError);
}

} // namespace Dravik::VelantoConnect::Testing
