/*
 * Checks the JSON writer and reader against each other, then the preferences store and the file
 * write beneath it. The writer tests compare exact bytes, and round trips read a text and write it
 * again, so that a loss in either direction shows as a changed text. Strings go through both the
 * UTF-16 and the UTF-8 entry of the writer and are held against a plain rule kept here. The reader
 * tests cover lenient input, rejected input, memory running out and texts that strain the parser's
 * buffers. Tests that lower a limit of the process do so in a child process or restore it before
 * they end.
 */
#include "platform/json/Json.h"
#include "platform/json/JsonDocument.h"
#include "platform/math/Vector.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "support/ResidentMemory.h"
#include "support/TestEnvironment.h"

#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>
#include <random>

namespace Dravik::VelantoConnect::Testing {
namespace {

// Goes into the text as its number, so Wild is written as 3. The negative value makes the
// underlying type a signed one.
enum class Mood { Calm = -1, Wild = 3 };

// One member of each kind that the tests read and write. The defaults that are not zero or empty
// let a test tell a member that was left alone from one that was read as nothing.
struct Sample
{
    QString Zebra = "default";
    qint64 Date = 0;
    int Count = 5;
    Mood State = Mood::Calm;
    std::vector<Vector2> Points;
    std::shared_ptr<Vector2> Shared;
    std::optional<bool> Maybe;

    // Names the members in the order of their declaration, which is the order that the first test
    // expects in the text.
    JSON_FIELDS(Zebra, Date, Count, State, Points, Shared, Maybe)
};

TEST(Json, WritesMembersInDeclarationOrderWithShortestFloatsAndExactDates)
{
    // The date is beyond 2^53, where a double no longer holds each whole number: through one it
    // would end in 000 instead of 001. The float 0.1f would show as 0.10000000149 if it were
    // widened before it is written. Shared and Maybe stay empty here.
    const Sample sample{"İ\"\n\x01", 133'500'000'000'000'001, 1, Mood::Wild, {{0.1f, NAN}}};
    const QByteArray text = Json::ToText(sample, JsonStyle::Compact);
    EXPECT_EQ(text, R"({"Zebra":"İ\"\n\u0001","Date":133500000000000001,"Count":1,"State":3,)"
                    R"("Points":[{"x":0.1,"y":0}],"Shared":{"x":0,"y":0}})");
    // Compares texts and not samples, since one trip changes the values: NAN has become 0 and the
    // empty Shared an object with zeros. From then on the text stays the same.
    EXPECT_EQ(Json::ToText(Json::FromText<Sample>(text), JsonStyle::Compact), text);
    EXPECT_EQ(
        Json::ToText(std::vector<std::vector<Vector2>>{{{1, 2}}, {}}),
        "[\n    [\n        {\n            \"x\": 1,\n            \"y\": 2\n        }\n    ],\n    []\n]");
}

// A number is written as a text that reads back as the same, and writes again as the same. The reader takes
// a number without a fraction or an exponent only where it fits 64 bits, so a larger one that would be
// shortest so is written with an exponent; and it takes "-0" as a plain zero, so minus zero is written so.
TEST(Json, NumbersReadBackAsWrittenAndWriteAgainTheSame)
{
    // The values lie around the limits of 64 bits: 2^64 is the first too large for an unsigned
    // number, 2^64 - 2048 is the largest double below it, and -2^63 is the lowest signed number.
    // 1e19 fits only without a sign.
    for (const double value : {0x1p64, 1.2345678901234567e20, 9.87654321012345678e21, -0x1p63 * 1.5,
                               -1.2345678901234567e20, 0x1p64 - 2048, -0x1p63, 1e19, -0.0}) {
        const std::vector<double> values{value};
        const QByteArray text = Json::ToText(values, JsonStyle::Compact);
        std::vector<double> read;
        ASSERT_NO_THROW(read = Json::FromText<std::vector<double>>(text)) << text.constData();
        // Minus zero equals zero in this comparison, so a lost sign passes here. The text
        // comparison that follows is the stricter one for spelling.
        EXPECT_EQ(read, values) << text.constData();
        EXPECT_EQ(Json::ToText(read, JsonStyle::Compact), text);
    }
    // Whole numbers within 64 bits are written with all their digits, and 2^64, one step further,
    // changes to the exponent form.
    EXPECT_EQ(Json::ToText(std::vector{0x1p64 - 2048, -0x1p63, 0x1p64, -0.0}, JsonStyle::Compact),
              "[18446744073709549568,-9223372036854775808,1.8446744073709552e+19,0]");
    // The same rule for a float, whose shortest digits differ from those of a double.
    EXPECT_EQ(Json::ToText(std::vector{-0.0F}, JsonStyle::Compact), "[0]");
}

/// A string as JSON, by the plain rule: a quote, a backslash and what lies below a space are escaped, every
/// other byte stands as it is.
QByteArray Quoted(const QByteArray& utf8)
{
    QByteArray quoted = "\"";
    for (const char c : utf8) {
        // Where char is signed, the bytes from 0x80 on are negative and would count as lying below
        // a space; as unsigned they pass unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            quoted += QByteArray("\\") + c;
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\t')
            quoted += "\\t";
        else if (byte < 0x20)
            quoted += QString::asprintf("\\u%04x", byte).toLatin1();
        else
            quoted += c;
    }
    return quoted + "\"";
}

// The text as the writer puts it from UTF-16, where it has to convert as well as escape.
QByteArray Written(const QString& text)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.String(text);
    return writer.Take();
}

// The text as the writer puts it from bytes that are taken for UTF-8 already.
QByteArray WrittenUtf8(const QByteArray& text)
{
    JsonWriter writer(JsonStyle::Compact);
    // The length is given along with the pointer, so a zero byte within the text does not end it.
    writer.Utf8String({text.constData(), static_cast<std::size_t>(text.size())});
    return writer.Take();
}

TEST(Json, StringsAreWrittenAsUtf8WithEveryEscapeThatJsonNeeds)
{
    QByteArray controls;
    for (int c = 0; c < 0x20; ++c)
        controls += char(c);
    // Tab, line feed and carriage return have short escapes; backspace and form feed are expected
    // in the long form, although JSON has a short one for them too.
    const QByteArray escapedControls =
        "\\u0000\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\u0008\\t\\n"
        "\\u000b\\u000c\\r\\u000e\\u000f\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015"
        "\\u0016\\u0017\\u0018\\u0019\\u001a\\u001b\\u001c\\u001d\\u001e\\u001f";
    // A lone surrogate goes out as '?', as QString::toUtf8 writes it.
    const char16_t halves[] = {u'a',   0xD800, u'b',   0xDC00, u'c',  0xD83D,
                               0xDE00, 0xDBFF, 0xDBFF, 0xDFFF, 0xD800};
    // From the halves above, D83D DE00 and the second DBFF with DFFF are pairs and become four
    // bytes each. D800 before b, DC00 before c, the first DBFF and the last D800 have no partner
    // and become '?'. The last case puts such a half, index 8 alone, right before a character that
    // needs an escape.
    const struct
    {
        QString Text;
        QByteArray Json;
    } cases[] = {
        {"", R"("")"},
        {QString::fromLatin1(controls), "\"" + escapedControls + "\""},
        {R"(say "hi" \ / or not)", R"("say \"hi\" \\ / or not")"},
        {"\x7F~ plain", "\"\x7F~ plain\""},
        {"Çağrı İğdır'da, ışık şölen: ĞÜŞİÖÇ ğüşıöç", "\"Çağrı İğdır'da, ışık şölen: ĞÜŞİÖÇ ğüşıöç\""},
        {QString::fromUtf16(halves, std::size(halves)), "\"a?b?c\xF0\x9F\x98\x80?\xF4\x8F\xBF\xBF?\""},
        {QString::fromUtf16(halves + 8, 1) + "\"", R"("?\"")"},
    };
    for (const auto& [text, json] : cases) {
        EXPECT_EQ(Written(text), json) << json.constData();
        // The conversion to UTF-8 has already replaced lone halves with '?', so both entries must
        // give the same JSON.
        EXPECT_EQ(WrittenUtf8(text.toUtf8()), json) << json.constData();
    }

    // Long texts are written in pieces: a pair of surrogates or an escape where one piece ends and the next
    // begins, and texts of every kind of character, against the plain rule.
    for (const int at : {16'382, 16'383, 16'384, 32'767}) {
        for (const QString& across : {QString::fromUtf16(u"\U0001F600"), QString("\"\n"), QString("ş\x01"),
                                      QString(QChar(0xD800)) + 'b', QString(QChar(0xDC00)) + 'b'}) {
            // The letters before it put the special part at index "at". At 16,383 the halves of
            // the emoji are units 16,383 and 16,384, so a piece of 16,384 units would end between
            // them. The two-byte letters behind it make the output longer than the input.
            const QString text = QString(at, 'a') + across + QString(at, u'ğ');
            EXPECT_EQ(Written(text), Quoted(text.toUtf8())) << at;
        }
    }
    // The fixed seed repeats the same texts on each run, so the round named in a failure can be
    // looked at again.
    std::mt19937 random(40);
    for (int round = 0; round < 20; ++round) {
        QString text;
        QByteArray bytes;
        const int length = std::uniform_int_distribution(0, 70'000)(random);
        for (int index = 0; index < length; ++index) {
            const int kind = std::uniform_int_distribution(0, 9)(random);
            // Half of the units are ASCII, three in ten take two bytes, and two in ten come from
            // 0x800 upwards, a range that includes surrogates, mostly without a partner.
            const auto unit =
                static_cast<char16_t>(kind < 5   ? std::uniform_int_distribution(0, 0x7F)(random)
                                      : kind < 8 ? std::uniform_int_distribution(0x80, 0x7FF)(random)
                                                 : std::uniform_int_distribution(0x800, 0xFFFF)(random));
            text += QChar(unit);
            bytes += static_cast<char>(std::uniform_int_distribution(0, 255)(random));
        }
        EXPECT_EQ(Written(text), Quoted(text.toUtf8())) << round;
        // Bytes that are not UTF-8 pass as they are.
        EXPECT_EQ(WrittenUtf8(bytes), Quoted(bytes)) << round;
    }
}

TEST(Json, MissingNullAndUnknownMembersLeaveTheDefaults)
{
    // The text begins with a UTF-8 byte order mark, which the reader has to skip.
    const auto sample = Json::FromText<Sample>("\xEF\xBB\xBF"
                                               R"({"Zebra":null,"Other":[1],"Date":"12","Shared":null})");
    EXPECT_EQ(sample.Zebra, "default");
    EXPECT_EQ(sample.Count, 5);
    // A number in quotes is taken for a number member.
    EXPECT_EQ(sample.Date, 12);
    // A null here still leaves an object behind the pointer, though the member began as an empty
    // one.
    EXPECT_TRUE(sample.Shared);
    EXPECT_FALSE(sample.Maybe);
}

TEST(Json, MalformedOrUnfittingTextIsAnError)
{
    // Some of these are valid JSON of the wrong shape, such as null and [] for an object, or a
    // number beyond the 32 bits of Count. Others break UTF-8: FF, a C3 without its second byte,
    // and ED A0 80, which encodes a surrogate. The 100,000 open brackets must end as an error and
    // not exhaust the stack.
    for (const QByteArray& text :
         QByteArrayList{"", "null", "[]", "{", "<html>", R"({"Points":7})", R"({"Count":"x"})",
                        R"({"Count":99999999999})", "{\"Zebra\":\"\xFF\"}", QByteArray(100'000, '['),
                        R"({"Zebra":"\ud800"})", R"({"Zebra":"\udc00\ud800"})", R"({"Count":1,"Zebra":"x)",
                        "{\"Zebra\":\"\xC3\"}", "{\"Zebra\":\"\xED\xA0\x80\"}", R"({"Count":1e)"})
        EXPECT_FALSE(Json::TryFromText<Sample>(text)) << text.left(40).constData();
}

TEST(Json, DocumentPathsGiveNullForWhatIsNotThere)
{
    const JsonDocument document(R"({"a":[{"b":0.1},2]})");
    EXPECT_EQ(document.Root()["a"][0]["b"].AsText(), "0.1");
    EXPECT_EQ(document.Root()["a"].Size(), 2u);
    // Index 2 is past the end of two elements. Steps taken from a null give null again, so a path
    // needs no check on its way.
    EXPECT_TRUE(document.Root()["a"][2]["b"][0].IsNull());
}

// Memory that runs out while a text is read is told apart from a malformed text.
TEST(Json, MemoryThatRunsOutIsNotAMalformedText)
{
    // Made before the limit is lowered, so that it is the document and not this text that runs out
    // of room.
    const QByteArray text = "[" + QByteArray(64 << 20, '1') + "]";
    // Runs in a child process, and the lowered limit ends with it. The exit code tells the
    // outcome: 0 for a text that was read, 3 for memory that ran out, 4 for a malformed text.
    EXPECT_EXIT(
        {
            // Room for what the process holds now and a little more, but not for the parser's room.
            LimitAddressSpaceToAFewMore(96);
            try {
                const JsonDocument document(text);
                // Leaves at once, without destructors or exit handlers, which could need memory
                // themselves.
                std::_Exit(0);
            } catch (const JsonMemoryError&) {
                std::_Exit(3);
            } catch (const JsonError&) {
                std::_Exit(4);
            }
        },
        testing::ExitedWithCode(3), "");
}

TEST(Json, SizeCountsEveryElementOfAVeryLongArray)
{
    // More elements than the parser's own count of 24 bits can hold.
    constexpr std::size_t Count = (1 << 24) + 1;
    // That is 16,777,217 elements. A count cut to 24 bits would give 1, and one that stops at its
    // limit 16,777,215.
    const JsonDocument document("[" + QByteArray("0,").repeated(Count - 1) + "0]");
    EXPECT_EQ(document.Root().Size(), Count);
}

TEST(Json, TextsThatTakeTheMostRoomForTheirLengthReadBackWhole)
{
    // Numbers, empty strings and empty containers take the most of the document's room for each byte, escapes
    // and one long string the most of its strings' room; each is read with and without room beyond its end.
    constexpr int Count = 100'000;
    QByteArray numbers = "[", empties = "[", containers = "[", keys = "{", escapes = "\"", nested;
    QByteArray emptyKeys = "{", exponents = "[", spaced = "[", pairs = "\"";
    for (int index = 0; index < Count; ++index) {
        const QByteArray comma = index + 1 < Count ? "," : "";
        numbers += "-7" + comma;
        empties += "\"\"" + comma;
        containers += (index % 2 ? "{}" : "[]") + comma;
        keys += "\"" + QByteArray::number(index) + "\":1" + comma;
        escapes += "\\u00e7\\n";
        emptyKeys += "\"\":\"\"" + comma;
        exponents += "1E-2" + comma;
        spaced += " \n\t\r0 " + comma;
        pairs += "\\ud83d\\ude00";
    }
    // Begins with an empty text, so the innermost of the 1000 levels is an empty array.
    for (int depth = 0; depth < 1000; ++depth)
        nested = "[" + nested + "]";
    // Size is the count of elements or members, and 0 for a single value. Last is the text of the
    // last element or member value, or of the root itself where it holds none.
    const struct
    {
        QByteArray Text;
        std::size_t Size;
        QString Last;
    } cases[] = {
        {numbers + "]", Count, "-7"},
        {empties + "]", Count, ""},
        {containers + "]", Count, "{}"},
        {keys + "}", Count, "1"},
        {escapes + "\"", 0, QString("ç\n").repeated(Count)},
        {"\"" + QByteArray(3 << 20, 'n') + "\"", 0, QString(3 << 20, 'n')},
        {nested, 1, QString::fromLatin1(nested.sliced(1, nested.size() - 2))},
        {emptyKeys + "}", Count, ""},
        {exponents + "]", Count, "0.01"},
        {spaced + "]", Count, "0"},
        {pairs + "\"", 0, QString::fromUtf16(u"\U0001F600").repeated(Count)},
        {"7", 0, "7"},
        {"\"\"", 0, ""},
        {"-1.5e300", 0, "-1.5e+300"},
    };
    for (const auto& [text, size, last] : cases) {
        QByteArray padded = text;
        // The spare capacity lets a parser that reads beyond the end use the bytes in place; the
        // raw view below has no such room to offer.
        padded.reserve(text.size() + JsonDocument::Padding);
        for (const QByteArray& given : {QByteArray::fromRawData(text.constData(), text.size()), padded}) {
            const JsonDocument document(given);
            const JsonValue root = document.Root();
            EXPECT_EQ(root.Size(), size) << text.left(40).constData();
            // For a single value neither loop runs, and the root itself is compared.
            JsonValue lastValue = root;
            for (const JsonValue element : root.Elements())
                lastValue = element;
            for (const JsonMember member : root.Members())
                lastValue = member.Value;
            // Compared as a condition, so that a failure prints 40 characters and not a text of
            // millions.
            EXPECT_TRUE(lastValue.AsText() == last)
                << text.left(40).constData() << " gives " << lastValue.AsText().left(40).toStdString();
        }
    }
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

    // Opening the file again stands for the restart: what was set after the save is gone.
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetFloat("gb"), 4.75f);
    EXPECT_EQ(Preferences::GetString("Başlık \"1\""), "ğ");
    // An int asked for as a string gives the default, but asked for as a bool it gives false even
    // against a default of true.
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
    // The default action of this signal ends the process when a write passes the limit; ignored,
    // the write itself fails.
    std::signal(SIGXFSZ, SIG_IGN);
    {
        // Lowers only the soft limit, to 8 bytes, and keeps the hard one, so the old value can be
        // set again without privileges.
        const rlimit full{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        // Ends with the block, so later writes of the process have their room back.
        const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &before); });
        EXPECT_FALSE(WriteFileSafely(path, "more than the disk has room for"));
    }
    EXPECT_EQ(ReadWholeFile(path), "old");
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
