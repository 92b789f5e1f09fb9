#include "platform/json/Json.h"
#include "platform/math/Vector.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/TestEnvironment.h"

#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

namespace Dravik::VelantoConnect::Testing {
namespace {

enum class Mood { Calm = -1, Wild = 3 };

struct Sample
{
    QString Zebra = "default";
    qint64 Date = 0;
    int Count = 5;
    Mood State = Mood::Calm;
    std::vector<Vector2> Points;
    std::shared_ptr<Vector2> Shared;
    std::optional<bool> Maybe;

    JSON_FIELDS(Zebra, Date, Count, State, Points, Shared, Maybe)
};

TEST(Json, WritesMembersInDeclarationOrderWithShortestFloatsAndExactDates)
{
    const Sample sample{"İ\"\n\x01", 133'500'000'000'000'001, 1, Mood::Wild, {{0.1f, NAN}}};
    const QByteArray text = Json::ToText(sample, JsonStyle::Compact);
    EXPECT_EQ(text, R"({"Zebra":"İ\"\n\u0001","Date":133500000000000001,"Count":1,"State":3,)"
                    R"("Points":[{"x":0.1,"y":0}],"Shared":{"x":0,"y":0}})");
    EXPECT_EQ(Json::ToText(Json::FromText<Sample>(text), JsonStyle::Compact), text);
    EXPECT_EQ(
        Json::ToText(std::vector<std::vector<Vector2>>{{{1, 2}}, {}}),
        "[\n    [\n        {\n            \"x\": 1,\n            \"y\": 2\n        }\n    ],\n    []\n]");
}

TEST(Json, MissingNullAndUnknownMembersLeaveTheDefaults)
{
    const auto sample = Json::FromText<Sample>("\xEF\xBB\xBF"
                                               R"({"Zebra":null,"Other":[1],"Date":"12","Shared":null})");
    EXPECT_EQ(sample.Zebra, "default");
    EXPECT_EQ(sample.Count, 5);
    EXPECT_EQ(sample.Date, 12);
    EXPECT_TRUE(sample.Shared);
    EXPECT_FALSE(sample.Maybe);
}

TEST(Json, MalformedOrUnfittingTextIsAnError)
{
    for (const QByteArray& text :
         QByteArrayList{"", "null", "[]", "{", "<html>", R"({"Points":7})", R"({"Count":"x"})",
                        R"({"Count":99999999999})", "{\"Zebra\":\"\xFF\"}", QByteArray(100'000, '[')})
        EXPECT_FALSE(Json::TryFromText<Sample>(text)) << text.left(40).constData();
}

TEST(Json, DocumentPathsGiveNullForWhatIsNotThere)
{
    const JsonDocument document(R"({"a":[{"b":0.1},2]})");
    EXPECT_EQ(document.Root()["a"][0]["b"].AsText(), "0.1");
    EXPECT_EQ(document.Root()["a"].Size(), 2u);
    EXPECT_TRUE(document.Root()["a"][2]["b"][0].IsNull());
}

TEST(Preferences, SurviveARestartOnlyOnceSaved)
{
    const QString file = TempFolder() + "/new/store.json";
    Preferences::Open(file);
    Preferences::SetInt("count", 2);
    Preferences::SetFloat("gb", 4.75f);
    Preferences::SetString("Başlık \"1\"", "ğ");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("unsaved", 1);

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetFloat("gb"), 4.75f);
    EXPECT_EQ(Preferences::GetString("Başlık \"1\""), "ğ");
    EXPECT_EQ(Preferences::GetString("count", "other type"), "other type");
    EXPECT_FALSE(Preferences::GetBool("count", true));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Files, AWriteThatIsCutShortKeepsTheOldFile)
{
    const QString path = TempFolder() + "/file";
    ASSERT_TRUE(WriteFileSafely(path, "old"));

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, SIG_IGN);
    {
        const rlimit full{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });
        EXPECT_FALSE(WriteFileSafely(path, "more than the disk has room for"));
    }
    EXPECT_EQ(ReadWholeFile(path), "old");
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
