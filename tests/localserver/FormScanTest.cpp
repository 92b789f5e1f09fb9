/*
 * Checks the short way of accepting a scene's extra data as it lies in a stored form against the
 * long way of parsing that data and serialising it again. Stored builds the bytes that both ways
 * start from, WrittenAgain goes the long way and IsTakenWhole the short one. The first test wants
 * them to agree on what the writer gives, and wants the short way to refuse texts that differ from
 * it by one edit. The second damages such texts at random and compares the two ways wherever the
 * short one still accepts.
 */
#include "localserver/api/FormScan.h"
#include "model/Records.h"
#include "model/messages/SceneMessages.h"
#include "model/web/Holders.h"

#include <gtest/gtest.h>

#include <random>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// A scene's extra data as a stored form holds it: its text as a string, and the scene's closing brace.
QByteArray Stored(const QString& extra)
{
    // The extra data is itself JSON, so writing it as a string escapes it a second time: a quote
    // of the record lies here as \" and a line break as the two characters \n. The edits in the
    // tests below are spelled in this doubly escaped form.
    JsonWriter writer(JsonStyle::Compact);
    writer.String(extra);
    return writer.Take() + '}';
}

/// What placing the scene writes: the extra data taken apart and written again.
QByteArray WrittenAgain(const QByteArray& stored)
{
    // The prefix opens a scene and the brace that ends the stored bytes closes it, so the two
    // together are one object, and parsing it undoes the outer escaping. Text that cannot be read
    // ends in a JsonError, which the damage test catches.
    auto scene = Json::FromText<SceneDataWeb>("{\"ExtraData\":" + stored);
    scene.ExtraData = SerializeObject(DeserializeObject<SceneExtraData>(scene.ExtraData));
    return Stored(scene.ExtraData);
}

bool IsTakenWhole(const QByteArray& stored)
{
    EscapedFormScan scan(stored);
    // The record must be followed directly by the end of its string, and the scan must then stand
    // on the last byte, the scene's brace. For 500 bytes that is position 499; without this
    // comparison, bytes between the string and the brace would go unnoticed.
    return TakeIndented<ObjectHolder<SceneExtraData>>(scan, 0) && scan.TakeEnd()
           && scan.At() == stored.size() - 1;
}

std::vector<SceneExtraData> Extras()
{
    // Gathers what string escaping treats differently: quotes, backslashes, control characters
    // with and without a short escape, letters of several UTF-8 bytes, a character that takes two
    // UTF-16 units, and text that already looks like JSON or like an escape.
    const QString awkward =
        QString::fromUtf8("\"q\" \\ / \b\f\n\r\t \x01\x1f\x7f ğüşİı \u2028 😀 </x> {\"obj\":1} \\u0041");
    auto filtered = std::make_shared<DataSource>(DataSource{.Name = awkward, .PresentId = -7, .SceneId = 9});
    filtered->ActiveNumberFilters.push_back(std::make_shared<NumberFilter>());
    filtered->ActiveNumberFilters.back()->MinValue = -0.1;
    filtered->ActiveNumberFilters.back()->MaxValue = 1e300;
    filtered->ActiveNumberFilters.push_back(std::make_shared<NumberFilter>());
    // This bound and the next lie outside the whole numbers of 64 bits; 0x1p64 is
    // 18446744073709551616, one above the largest unsigned one. In the writer's own form they must
    // be accepted, while the case below that spells the same value out in digits must be refused.
    filtered->ActiveNumberFilters.back()->MinValue = -1.2345678901234567e20;
    filtered->ActiveNumberFilters.back()->MaxValue = 0x1p64;
    filtered->ActiveTextFilters.push_back(std::make_shared<TextFilter>());
    filtered->ActiveTextFilters.back()->Values = {awkward, ""};
    filtered->ActiveDateFilters.push_back(std::make_shared<DateFilter>());
    // Floats such as 3e-7F, 1.1F and 123456.789F have no exact binary form, so they test that the
    // digits written for a value are written again after being read back.
    SceneExtraData wfs{.IsDataBinded = true, .AnimationDelay = 3e-7F};
    wfs.WfsSetting->Url = "https://example.org/wfs?a=1&b=\"2\"";
    wfs.WfsSetting->AttributeAdaptors.push_back({.WfsAttributeName = awkward, .ReferralSceneId = 4});
    return {
        {},
        {.IsConnected = true},
        {.IsConnected = true, .IsDataBinded = true, .AnimationSpeed = 1.1F, .POIVisibility = false},
        {.AnimationType = SceneAnimationType::Cloud,
         .AnimationSpeed = 123456.789F,
         .AnimationDelay = -2.5F,
         .DataSources = {filtered, std::make_shared<DataSource>()},
         .MediaSorting = {3, -1, 2147483647}},
        wfs,
    };
}

} // namespace

// A scene's extra data that lies as this server writes it is placed without being taken apart; that is
// sound only where taking it apart and writing it again gives the same bytes.
TEST(ExtraDataScans, WhatIsTakenWholeIsWhatWritingItAgainGives)
{
    for (const SceneExtraData& extra : Extras()) {
        const QByteArray stored = Stored(SerializeObject(extra));
        // This comes first and stops the test on failure, because the short way may be expected to
        // accept only bytes that the long way reproduces.
        ASSERT_EQ(WrittenAgain(stored), stored);
        EXPECT_TRUE(IsTakenWhole(stored)) << stored.toStdString();
    }

    struct Case
    {
        const char* Name;
        QByteArray From;
        QByteArray To;
    };
    const std::vector<Case> cases{
        {"a member of its own", R"(\"MediaSorting\")", R"(\"Own\": 1,\n        \"MediaSorting\")"},
        {"members in another order", R"(\"IsConnected\": false,\n        \"IsDataBinded\": false)",
         R"(\"IsDataBinded\": false,\n        \"IsConnected\": false)"},
        {"a member left out", R"(\"POIVisibility\": true,\n        )", ""},
        {"no space after a key", R"(\"IsDataBinded\": false)", R"(\"IsDataBinded\":false)"},
        {"another indent", R"(\n        \"IsDataBinded\")", R"(\n       \"IsDataBinded\")"},
        {"a tab for a line break", R"(,\n        \"IsDataBinded\")", R"(,\t        \"IsDataBinded\")"},
        {"a number in another form", R"(\"AnimationSpeed\": 1,)", R"(\"AnimationSpeed\": 1.0,)"},
        {"a number with an exponent", R"(\"AnimationSpeed\": 1,)", R"(\"AnimationSpeed\": 1e0,)"},
        {"a number beyond its range", R"(\"AnimationSpeed\": 1,)", R"(\"AnimationSpeed\": 1e39,)"},
        {"minus zero for a number", R"(\"AnimationSpeed\": 1,)", R"(\"AnimationSpeed\": -0,)"},
        {"an integer for a bool", R"(\"POIVisibility\": true)", R"(\"POIVisibility\": 1)"},
        {"a text for an integer", R"(\"AnimationType\": 0)", R"(\"AnimationType\": \"0\")"},
        {"a fraction for an integer", R"(\"AnimationType\": 0)", R"(\"AnimationType\": 0.5)"},
        {"minus zero for an integer", R"(\"AnimationType\": 0)", R"(\"AnimationType\": -0)"},
        {"an enumeration beyond its range", R"(\"AnimationType\": 0)", R"(\"AnimationType\": 3000000000)"},
        {"null for a record", R"(\"WfsSetting\": {)", R"(\"WfsSetting\": null, \"X\": {)"},
        {"a letter escaped within", R"(\"OutputFormat\": \"KML\")", R"(\"OutputFormat\": \"K\\u004dL\")"},
        {"a slash escaped within", R"(\"OutputFormat\": \"KML\")", R"(\"OutputFormat\": \"K\\/L\")"},
        {"a short escape the writer does not give, within", R"(\"OutputFormat\": \"KML\")",
         R"(\"OutputFormat\": \"K\\bL\")"},
        {"a control character in capitals, within", R"(\"OutputFormat\": \"KML\")",
         R"(\"OutputFormat\": \"K\\u001FL\")"},
        {"a letter escaped without", R"(\"OutputFormat\": \"KML\")", R"(\"OutputFormat\": \"K\u004dL\")"},
        {"a slash escaped without", R"(\"OutputFormat\": \"KML\")", R"(\"OutputFormat\": \"K\/L\")"},
        {"a control character as it is, without", R"(\"OutputFormat\": \"KML\")",
         "\\\"OutputFormat\\\": \\\"K\x01L\\\""},
        {"a line break escaped in capitals", R"(,\n        \"IsDataBinded\")",
         R"(,\u000A        \"IsDataBinded\")"},
        {"bytes that are not UTF-8", R"(\"OutputFormat\": \"KML\")", "\\\"OutputFormat\\\": \\\"K\xff\\\""},
        {"a string left open", R"(\"OutputFormat\": \"KML\")", R"(\"OutputFormat\": \"KML)"},
        {"text after the record", R"(\n})", R"(\n} )"},
        // The reader drops a byte-order mark that begins a text.
        {"a text that begins with a byte-order mark", R"(\"OutputFormat\": \"KML\")",
         "\\\"OutputFormat\\\": \\\"\xEF\xBB\xBFKML\\\""},
        // The reader takes whole numbers of 64 bits only; the writer gives larger ones with an exponent.
        {"a whole number too large for the reader", R"(\"MinValue\": 7,)",
         R"(\"MinValue\": 18446744073709551616,)"},
        {"a whole number too small for the reader", R"(\"MinValue\": 7,)",
         R"(\"MinValue\": -12345678901234567168,)"},
    };
    // The record needs one data source with one number filter, as otherwise no MinValue would be
    // written for the last cases to replace.
    SceneExtraData base;
    base.DataSources.push_back(std::make_shared<DataSource>());
    base.DataSources.back()->ActiveNumberFilters.push_back(std::make_shared<NumberFilter>());
    base.DataSources.back()->ActiveNumberFilters.back()->MinValue = 7;
    const QByteArray written = Stored(SerializeObject(base));
    for (const Case& test : cases) {
        QByteArray odd = written;
        // Exactly one match proves that the edit takes place and touches a single spot. With no
        // match the unchanged text would be tested, and with several the replacement would change
        // them all.
        ASSERT_EQ(odd.count(test.From), 1) << test.Name;
        odd.replace(test.From, test.To);
        EXPECT_FALSE(IsTakenWhole(odd)) << test.Name;
    }
}

// Damaged at random, what is still taken whole writes again as it lies, and nothing is read past the text.
TEST(ExtraDataScans, ADamagedTextIsTakenWholeOnlyWhereItStillWritesAgainAsItLies)
{
    // The fixed seed gives the same damage on each run, so a failure can be repeated.
    std::mt19937 random(11);
    const std::vector<SceneExtraData> extras = Extras();
    // These are characters that JSON is made of, including the letters of true, false and null, so
    // that a changed byte has a chance of leaving a text that nearly or fully parses.
    constexpr std::string_view Bytes = "\\\"{}[],: \n0123456789.-+eEtrufalsnu";
    int takenWhole = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray odd = Stored(SerializeObject(extras[random() % extras.size()]));
        // The limit is drawn anew at each check, which gives one to three changes: the first check
        // always passes, the second passes for two draws out of three, the third for one out of
        // three, and a fourth never.
        for (int change = 0; change < 1 + static_cast<int>(random() % 3); ++change) {
            // The position is below the current size, so an insertion goes before an existing byte
            // and never after the last one.
            const auto at = static_cast<qsizetype>(random() % static_cast<unsigned>(odd.size()));
            const char byte = Bytes[random() % Bytes.size()];
            switch (random() % 3) {
            case 0:
                odd[at] = byte;
                break;
            case 1:
                odd.insert(at, byte);
                break;
            default:
                odd.remove(at, 1);
                break;
            }
        }
        // Cut where a stored form would end it, as the text before the scene's closing brace.
        if (odd.isEmpty() || !odd.endsWith('}'))
            continue;
        if (!IsTakenWhole(odd))
            continue;
        ++takenWhole;
        QByteArray again;
        // A text that the short way accepts must also be readable the long way, so an exception
        // counts as a failure here, and the loop goes on to the next round.
        try {
            again = WrittenAgain(odd);
        } catch (const JsonError&) {
            ADD_FAILURE() << "taken whole but not readable: " << odd.toStdString();
            continue;
        }
        EXPECT_EQ(again, odd);
    }
    // Most damage breaks the text, but some leaves what still writes again the same, such as another digit.
    EXPECT_GT(takenWhole, 0);
}

} // namespace Dravik::VelantoConnect::Testing
