/*
 * Checks that rewriting JSON straight from its parsed text gives the same result as reading it
 * into a record and writing that record out. Each text goes both ways through OutcomeOf, and
 * ExpectSame then compares the bytes written or the words of the error thrown. The three tests do
 * this for whole presentations, for single scenes with and without a placement, and for the extra
 * data text held inside a scene. Each test first runs its handwritten texts as they are, then runs
 * texts that Damage has altered from a fixed seed. The counter Written is shared by the checks and
 * is set back to zero before each damaged run.
 */
#include "localserver/api/SceneApi.h"
#include "model/Records.h"
#include "model/sources/DataSource.h"
#include "model/web/Holders.h"
#include "platform/json/JsonAsRead.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <iostream>
#include <random>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// A text written, or the words of the `JsonError` that writing it threw.
struct Outcome
{
    // Stays empty when the writing threw, so nothing of a half-written text is compared.
    QByteArray Text;
    // Empty means that the text was written; ExpectSame counts by this.
    std::string Error;
};

/// A record made anew takes the time of its making for a date that the text leaves out, so two writings of
/// one such text differ there; such times are put aside.
QByteArray WithoutNewDates(QByteArray text)
{
    // Taken after the text was written, because the argument is evaluated before the call, so a
    // date made during the writing lies a little before it.
    const qint64 now = FileTime::Now();
    // The pattern knows nothing of JSON: it also finds long runs of digits inside strings and
    // fractions. Shorter numbers are never looked at and so are compared exactly.
    static const QRegularExpression Integer("-?\\d{15,}");
    QString written = QString::fromUtf8(text);
    QString kept;
    qsizetype from = 0;
    for (auto match = Integer.globalMatch(written); match.hasNext();) {
        const auto found = match.next();
        kept += written.mid(from, found.capturedStart() - from);
        // A run of digits too long for 64 signed bits, such as 18446744073709551615, converts to 0
        // here, which is far from the present time, so its digits are kept as they stand.
        const qint64 number = found.captured().toLongLong();
        // Both writings of a text happen moments apart, so a new date in each falls inside this
        // window and becomes the same word. The word has no quotes, so the result serves for
        // comparison only and is no longer JSON to be parsed.
        kept += std::abs(number - now) < 100'000'000'000LL ? QString("now") : found.captured();
        from = found.capturedEnd();
    }
    // The rest after the last long number, or the whole text where none was found.
    kept += written.mid(from);
    return kept.toUtf8();
}

// Takes a function rather than finished text so that the reading and writing run inside the try.
// Only JsonError becomes an outcome; an exception of another type leaves this function and fails
// the test.
Outcome OutcomeOf(const std::function<QByteArray()>& write)
{
    try {
        return {.Text = WithoutNewDates(write())};
    } catch (const JsonError& error) {
        return {.Error = error.what()};
    }
}

/// How many texts were written rather than refused, so that a test sees that its damage leaves many readable.
int Written = 0;

// Two refusals with the same words also count as agreement, which is why the damaged runs need
// Written to show that enough texts got through. A mismatch does not stop the test, and the source
// text is printed with it.
void ExpectSame(const Outcome& expected, const Outcome& written, const QByteArray& text)
{
    // Goes by the record's way, not the rewriting, and counts checks rather than texts: one text
    // can add up to two as a presentation, six as a scene and five as extra data.
    Written += expected.Error.empty() ? 1 : 0;
    EXPECT_EQ(written.Error, expected.Error) << text.toStdString();
    EXPECT_EQ(written.Text, expected.Text) << text.toStdString();
}

// Mixes characters that must be escaped, control characters, letters outside ASCII, an emoji that
// takes two UTF-16 units, and text that looks like markup or JSON. The doubled backslash before
// u0041 makes it six plain characters, which must come back as such and not as the letter A.
const QString Awkward =
    QString::fromUtf8("\"q\" \\ / \b\f\n\r\t \x01\x1f\x7f ğüşİı \u2028 😀 </x> {\"obj\":1} \\u0041 \uFEFF");

// Extra data with values where two number writers could easily part: 1.1F widened to double is
// 1.1000000238..., so writing it as a double would give other digits than writing it as a float.
// The second data source is left at its defaults, to cover members that nobody set.
SceneExtraData RichExtra()
{
    auto filtered = std::make_shared<DataSource>(DataSource{.Name = Awkward, .PresentId = -7, .SceneId = 9});
    filtered->ActiveNumberFilters.push_back(std::make_shared<NumberFilter>());
    filtered->ActiveNumberFilters.back()->MinValue = -0.1;
    filtered->ActiveNumberFilters.back()->MaxValue = 1e300;
    filtered->ActiveTextFilters.push_back(std::make_shared<TextFilter>());
    filtered->ActiveTextFilters.back()->Values = {Awkward, ""};
    filtered->ActiveDateFilters.push_back(std::make_shared<DateFilter>());
    SceneExtraData extra{.IsConnected = true,
                         .AnimationType = SceneAnimationType::Cloud,
                         .AnimationSpeed = 1.1F,
                         .AnimationDelay = 3e-7F,
                         .DataSources = {filtered, std::make_shared<DataSource>()},
                         .MediaSorting = {3, -1, 2147483647}};
    // The setting is not made here: the code relies on a SceneExtraData built with defaults
    // already holding one.
    extra.WfsSetting->Url = "https://example.org/wfs?a=1&b=\"2\"";
    extra.WfsSetting->AttributeAdaptors.push_back({.WfsAttributeName = Awkward, .ReferralSceneId = 4});
    return extra;
}

SceneDataWeb RichScene(int id)
{
    // The length passed for Notes is needed because a zero byte would otherwise end the string and
    // leave it empty. ExtraData is itself JSON text inside a string, so the awkward characters in
    // it are escaped twice once the scene is written.
    return {.Id = id,
            .UserId = 3,
            .Name = Awkward,
            .Date = 133'000'000'000'000'000,
            .Description = "Açıklama " + Awkward,
            .Notes = QString::fromUtf8("\x00", 1),
            .Medias = {{.Id = 5, .MediaType = 2, .MediaIds = R"({"list":[1,2]})", .Properties = Awkward}, {}},
            .MapData = R"({"obj":{"MapType":-1,"MapMarkers":[]}})",
            .ExternalLinks = {"https://example.org", Awkward, ""},
            .ExtraData = SerializeObject(RichExtra())};
}

PresentDataWeb RichPresent()
{
    // Scene 12 stands both in this group and in the root group, so the same id occurs twice in one
    // presentation, and groups are nested two deep.
    GroupDataWeb inner{
        .Id = 8, .Name = "İç", .Date = 1, .Active = false, .Scenes = {RichScene(12), {.Id = 13}}};
    return {.Id = 4,
            .Name = Awkward,
            .Date = 133'000'000'000'000'001,
            .IsShared = true,
            .UserId = 3,
            .Properties = R"({"obj":{"CameraSpeed":5}})",
            .Intro = 6,
            .Logo = -1,
            .Version = 2,
            .RootGroup = {.Id = 7,
                          .Name = "Kök",
                          .Date = 2,
                          .Groups = {inner, {.Name = "Boş", .Date = 3}},
                          .Scenes = {RichScene(11), RichScene(12)},
                          .DisabledScenes = "[13]"},
            .StartCam = "{}",
            .POIs = Awkward};
}

/// Writes `json` again with changes here and there that the reader takes in its own way: values of other
/// kinds, members named twice or left out, members of its own, nulls.
class Damage
{
public:
    /// About one value in `rarity` is replaced by one of another kind.
    Damage(unsigned seed, unsigned rarity)
        : m_random(seed)
        , m_rarity(rarity)
    {}

    /// The text as it is where it is not JSON.
    QByteArray Of(const QByteArray& text)
    {
        // Held outside the try so that the try covers the parsing alone; a JsonError from the
        // writing below is not mistaken for an unreadable text.
        std::optional<JsonDocument> parsed;
        try {
            parsed.emplace(text);
        } catch (const JsonError&) {
            // Returns before any random number is drawn, so an unreadable text gets no byte damage
            // either and leaves the sequence where it was.
            return text;
        }
        const JsonDocument& document = *parsed;
        // The layout is drawn as well, so the readers meet damaged texts both with and without
        // line breaks. For a text inside a string it is drawn separately.
        JsonWriter writer(Chance(2) ? JsonStyle::Compact : JsonStyle::Indented);
        Write(writer, document.Root(), 0);
        QByteArray written = writer.Take();
        // Now and then bytes as well, which mostly breaks the text, or its escapes.
        constexpr std::string_view Bytes = "\\\"{}[],: \n0123456789.-+eEtrufalsnu/\x01\xc3\xbf";
        // Each further change needs another draw of one in four, so about three texts in four keep
        // their bytes and one in sixteen gets two or more changes. The check for empty matters
        // because a removal can take the last byte, and the position is found modulo the size.
        while (Chance(4) && !written.isEmpty()) {
            const auto at = static_cast<qsizetype>(m_random() % static_cast<unsigned>(written.size()));
            // The last two bytes form one UTF-8 character together; put in alone, either of them
            // makes the text invalid UTF-8.
            const char byte = Bytes[m_random() % Bytes.size()];
            switch (m_random() % 3) {
            case 0:
                written[at] = byte;
                break;
            case 1:
                written.insert(at, byte);
                break;
            default:
                written.remove(at, 1);
                break;
            }
        }
        return written;
    }

private:
    // True about once in `in` calls; `in` must not be zero. Each call moves the generator on, so
    // adding, removing or reordering calls changes all later damage for the same seed, and with it
    // the counts that the tests compare with their minimum.
    bool Chance(unsigned in) { return m_random() % in == 0; }

    // The values sit at the borders of what readers accept: 3000000000 is past a signed 32-bit
    // integer, 9223372036854775807 is the largest signed 64-bit one, and 1e39 fits a double but
    // not a float. Strings holding numbers or words test conversions. The pick ignores what it
    // replaces, so now and then it has the same kind.
    void WriteOther(JsonWriter& writer)
    {
        static const std::vector<QByteArray> Others = {"null",
                                                       "true",
                                                       "false",
                                                       "0",
                                                       "1",
                                                       "-1",
                                                       "2.5",
                                                       "-0",
                                                       "1e39",
                                                       "-1e39",
                                                       "3000000000",
                                                       "9223372036854775807",
                                                       "18446744073709551615",
                                                       "1e300",
                                                       R"("12")",
                                                       R"("-3.5")",
                                                       R"("true")",
                                                       R"("false")",
                                                       R"("x")",
                                                       R"("")",
                                                       R"("nan")",
                                                       R"("inf")",
                                                       R"(" 7")",
                                                       "[]",
                                                       "{}",
                                                       "[null]",
                                                       R"(["a",1,true,null])",
                                                       R"({"obj":{}})",
                                                       R"({"Id":"9","Name":1})",
                                                       R"([{},null,{"Id":2}])"};
        const QByteArray& other = Others[m_random() % Others.size()];
        // Goes out without escaping, so each entry must be complete JSON, with its own quotes
        // where it is a string.
        writer.Verbatim({other.constData(), static_cast<std::size_t>(other.size())});
    }

    // Copies a value and everything beneath it, with a chance of damage at each step. Begin, key
    // and end calls stay paired, so the result is well-formed JSON until Of changes bytes.
    void Write(JsonWriter& writer, JsonValue value, int depth)
    {
        // Drawn for the root too, so a whole document may become a single number or null. What lay
        // beneath a replaced value is not visited.
        if (Chance(m_rarity)) {
            WriteOther(writer);
            return;
        }
        switch (value.GetKind()) {
        case JsonValue::Kind::Object: {
            writer.BeginObject();
            for (const JsonMember member : value.Members()) {
                // One member in ten is left out; of the rest one in eight is written twice, which
                // makes about 11 in 100 doubled and 79 in 100 written once.
                const int times = Chance(10) ? 0 : Chance(8) ? 2 : 1;
                for (int time = 0; time < times; ++time) {
                    writer.Key(member.Key);
                    // A doubled member is walked once per writing, each with its own draws, so its
                    // two values may differ and it matters which one the reader keeps or how it
                    // merges them.
                    Write(writer, member.Value, depth + 1);
                }
                // Drawn even where the member itself was left out. With the member's own key this
                // yields a duplicate, or a lone value of another kind.
                if (Chance(20)) {
                    writer.Key(Chance(2) ? "Own" : member.Key);
                    WriteOther(writer);
                }
            }
            writer.EndObject();
            break;
        }
        case JsonValue::Kind::Array:
            writer.BeginArray();
            for (const JsonValue element : value.Elements()) {
                // Putting in a null and dropping the element are drawn independently, so an
                // element can be preceded by a null, replaced by one, or vanish. An empty array
                // stays empty, as nothing is drawn for it.
                if (Chance(10))
                    writer.Null();
                if (!Chance(10))
                    Write(writer, element, depth + 1);
            }
            writer.EndArray();
            break;
        case JsonValue::Kind::String: {
            // A string that holds a record's text is damaged within now and then.
            const QByteArray text(value.AsUtf8().data(), static_cast<qsizetype>(value.AsUtf8().size()));
            // Reaches records kept as text, such as ExtraData or MapData. Of starts again at depth
            // 0, so the limit of 8 counts levels within one text, not across the texts nested in
            // it.
            if (depth < 8 && text.startsWith('{') && Chance(2)) {
                const QByteArray within = Of(text);
                // Escaped again as a string, so even an inner text broken by byte damage leaves
                // the outer one readable and the fault shows only when the inner one is read.
                writer.Utf8String({within.constData(), static_cast<std::size_t>(within.size())});
                break;
            }
            writer.Utf8String(value.AsUtf8());
            break;
        }
        default:
            // Numbers, true, false and null need no quotes, so their text is passed through
            // without being converted to a value first.
            writer.Verbatim(value.AsText().toUtf8().toStdString());
            break;
        }
    }

    // The standard fixes the sequence of this generator for a seed, and Chance takes a plain
    // remainder instead of a library distribution, whose results may differ between
    // implementations. A failing text can therefore be made again from the seed.
    std::mt19937 m_random;
    unsigned m_rarity;
};

/// The scene that its stored form gives, placed, as an answer gave it when it was taken apart.
QByteArray TakenApart(const StoredScene& stored, const std::optional<ScenePlacement>& placement)
{
    // The expected side for scenes: the form is read into a record, the placement changes the
    // record, and only then is it written. Without a placement the record goes out as read.
    SceneDataWeb scene = stored.TakeApart();
    if (placement)
        placement->ApplyTo(scene);
    return Json::ToText(scene, JsonStyle::Compact);
}

// Takes the stored scene by value, so each placement starts from an untouched copy and nothing
// that WriteTo does to it reaches the next check. The text is joined while that copy and the
// extras are still alive.
QByteArray AsAnswered(StoredScene stored, const std::optional<ScenePlacement>& placement)
{
    AnswerText text;
    PlacedExtras extras;
    stored.WriteTo(text, placement, extras);
    return QByteArray::fromStdString(text.Joined());
}

/// Each placement, and none.
const std::vector<std::optional<ScenePlacement>> Placements = {
    std::nullopt, ScenePlacement{}, ScenePlacement{true, false}, ScenePlacement{false, true},
    ScenePlacement{true, true}};

void ExpectPresentWrittenAsRead(const QByteArray& text)
{
    // The layout is part of the comparison: line breaks and indents must match byte for byte, not
    // just the values.
    for (const JsonStyle style : {JsonStyle::Compact, JsonStyle::Indented}) {
        ExpectSame(OutcomeOf([&] { return Json::ToText(Json::FromText<PresentDataWeb>(text), style); }),
                   OutcomeOf([&] { return Json::RewriteText<PresentDataWeb>(text, style); }), text);
    }
}

void ExpectSceneWrittenAsRead(const QByteArray& text)
{
    ExpectSame(
        OutcomeOf([&] { return Json::ToText(Json::FromText<SceneDataWeb>(text), JsonStyle::Compact); }),
        OutcomeOf([&] { return Json::RewriteText<SceneDataWeb>(text, JsonStyle::Compact); }), text);
    // A leading space is enough for the answer to take it for a form of another shape.
    const StoredScene stored{.Id = 21, .UserId = 3, .Name = Awkward, .Date = 5, .Form = " " + text};
    // The same stored scene is checked five times, once unplaced and once with each placement, on
    // top of the plain rewriting above.
    for (const auto& placement : Placements)
        ExpectSame(OutcomeOf([&] { return TakenApart(stored, placement); }),
                   OutcomeOf([&] { return AsAnswered(stored, placement); }), text);
}

/// Extra data whose text within is `extra`, in a scene that lies as this server writes it otherwise.
void ExpectExtraPlacedAsRead(const QString& extra)
{
    // Starts from a full scene so that only the extra data is out of the ordinary; its text may be
    // empty or not JSON at all.
    SceneDataWeb scene = RichScene(21);
    scene.ExtraData = extra;
    const StoredScene stored{
        .Id = 21, .UserId = 3, .Name = Awkward, .Date = 5, .Form = Json::ToText(scene, JsonStyle::Compact)};
    ExpectSame(
        OutcomeOf([&] { return Json::ToText(Json::FromText<ObjectHolder<SceneExtraData>>(extra.toUtf8())); }),
        OutcomeOf([&] {
            // The record's side names no style, so the two sides match only as long as the default
            // of ToText is indented.
            return Json::RewriteText<ObjectHolder<SceneExtraData>>(extra.toUtf8(), JsonStyle::Indented);
        }),
        extra.toUtf8());
    // Unplaced, the stored text goes out as it lies.
    for (const auto& placement : std::span(Placements).subspan(1))
        ExpectSame(OutcomeOf([&] { return TakenApart(stored, placement); }),
                   OutcomeOf([&] { return AsAnswered(stored, placement); }), extra.toUtf8());
}

/// Checks texts damaged from the first of `texts` and, as often, from those from `oddFrom` on; many of them
/// must still be readable, more than `least` of the checks.
void ExpectDamagedWrittenAsRead(const std::vector<QByteArray>& texts, std::size_t oddFrom, Damage damage,
                                int rounds, const std::function<void(const QByteArray&)>& expect, int least)
{
    // The undamaged texts checked earlier and the tests run before have already added to the
    // counter.
    Written = 0;
    for (int round = 0; round < rounds; ++round) {
        // `oddFrom` must be less than the number of texts, or the remainder would be taken by
        // zero. With 23 texts and `oddFrom` 5, round 0 damages text 0, round 1 text 6 and round 19
        // text 6 again, with other damage since the generator has moved on.
        const std::size_t odd = oddFrom + static_cast<std::size_t>(round) % (texts.size() - oddFrom);
        expect(damage.Of(texts[round % 2 == 0 ? 0 : odd]));
    }
    // The first number can exceed the second, as one text is checked several times.
    std::cout << Written << " checks of " << rounds << " damaged texts written" << std::endl;
    // Without this a run in which nearly every text was refused in the same words would still
    // pass.
    EXPECT_GT(Written, least);
}

} // namespace

// A presentation's form of another shape goes out as the application's reader takes it, written again
// straight from its parsed text.
TEST(FormsOfAnotherShape, APresentationIsWrittenAsItsRecordWouldBe)
{
    const QByteArray written = Json::ToText(RichPresent(), JsonStyle::Compact);
    const QByteArray scene = Json::ToText(RichScene(12), JsonStyle::Compact);
    // The order matters: text 0 is damaged in every second round, and the damaged run below takes
    // its other texts from index 12, the first one with values of other kinds. A text added before
    // that one moves the index.
    const std::vector<QByteArray> texts = {
        written,
        Json::ToText(RichPresent(), JsonStyle::Indented),
        "\xEF\xBB\xBF" + written,
        "{}",
        " { } ",
        "",
        "null",
        "[]",
        R"("x")",
        "1",
        "{",
        R"({"Id":1}{)",
        // Kinds that the reader takes for others, and those that it refuses.
        R"({"Id":"12","Name":12,"Date":"1.5e3","IsShared":"true","UserId":2.9,"Intro":-2.9,"Logo":"-3.5"})",
        R"({"IsShared":2,"Version":true,"StartCam":false,"POIs":1.5e-7,"ExtraData":-0,"Name":1e300})",
        R"({"Name":18446744073709551615,"StartCam":9223372036854775807,"POIs":0.1,"ExtraData":100000000000000000000})",
        R"({"IsShared":"yes"})",
        R"({"IsShared":"1"})",
        R"({"IsShared":[]})",
        R"({"Id":3000000000})",
        R"({"Id":-3000000000})",
        R"({"Date":18446744073709551615})",
        R"({"Date":9223372036854775807})",
        R"({"Date":-9223372036854775808})",
        R"({"Date":9.3e18})",
        R"({"Date":"9223372036854775807"})",
        R"({"Date":" 7"})",
        R"({"Id":"nan"})",
        R"({"Id":"inf"})",
        R"({"Name":{}})",
        R"({"Name":[]})",
        R"({"RootGroup":[]})",
        R"({"RootGroup":"x"})",
        R"({"RootGroup":{"Groups":{}}})",
        R"({"RootGroup":{"Scenes":[1]}})",
        R"({"RootGroup":{"Scenes":[{"ExternalLinks":"x"}]}})",
        // Nulls, members named twice, members of its own.
        R"({"Id":null,"Name":null,"RootGroup":null,"Date":null})",
        R"({"Id":1,"Id":2,"Name":"a","Name":null,"Name":"b","Own":{"Id":3}})",
        R"({"RootGroup":{"Id":1,"Name":"a","Date":5},"RootGroup":{"Name":"b"},"RootGroup":null})",
        R"({"RootGroup":{"Scenes":[{"Id":1,"Date":1},{"Id":2,"Date":1}],"Scenes":[{"Id":3,"Date":1}],"Date":1}})",
        R"({"RootGroup":{"Scenes":[{"Id":1,"Date":1}],"Scenes":null,"Date":1}})",
        R"({"RootGroup":{"Scenes":[null,{"Id":4,"Date":1,"Medias":[null,{"Id":1},{"Id":"2","Id":3}]}],"Date":1}})",
        R"({"RootGroup":{"Groups":[{"Date":1,"Groups":[{"Date":1,"Scenes":[{"Id":9,"Date":1}]}]}],"Date":1}})",
        R"({"RootGroup":{"Date":1,"Scenes":[{"Id":1,"Date":1,"ExternalLinks":[null,1,true,"x",2.5,-0]}]}})",
        R"({"Own":[1,{"a":[]}],"RootGroup":{"Date":1,"Own":null}})",
        // Escapes and texts that the writer writes otherwise.
        R"({"Name":"\u0041\/\b\f\n\r\t\"\\\u00e7\u011f\ud83d\ude00\u2028\u0000\u001F","Date":1})",
        R"({"Name":"\uFEFFa","POIs":"\ufeff","Date":1})",
        R"({"Name":"\uFEFF\uFEFFa","POIs":"a\ufeff","Date":1})",
        "{\"Name\":\"\xEF\xBB\xBF\",\"Date\":1}",
        R"({"Name":"\ud800","Date":1})",
        R"({"Name":"\udc00x","Date":1})",
        R"({"Name":"\ud83d\u0041","Date":1})",
        "{\"Name\":\"a\x01\",\"Date\":1}",
        "{\"Name\":\"\xff\",\"Date\":1}",
        "{\"Name\":\"\xed\xa0\x80\",\"Date\":1}",
        R"({"Name":"\x"})",
        R"({"Id":01})",
        R"({"Id":1.})",
        R"({"Id":1e})",
        R"({"Id":-})",
        R"({"Id":1,})",
        R"({"Id":1 "Name":"a"})",
        R"({"Id" 1})",
        R"({'Id':1})",
        R"({"Id":tru})",
        R"({"Id":1}   )",
        "{\"Id\":1}\n\t\r ",
        R"({"RootGroup":{"Scenes":[)" + scene + "," + scene + R"(],"Date":1}})",
        QByteArray(1000, '[') + QByteArray(1000, ']'),
        "{\"Own\":" + QByteArray(2000, '[') + QByteArray(2000, ']') + "}",
    };
    // The undamaged texts go first, so a rule broken for a known case shows with a short text
    // before the random ones run.
    for (const QByteArray& text : texts)
        ExpectPresentWrittenAsRead(text);

    // Seed 41, with one value in 60 replaced: a full presentation holds many values, and a higher
    // rate would leave few that are still readable. Each round makes two checks, so 3000 rounds
    // give at most 6000, of which more than 800 must be written.
    ExpectDamagedWrittenAsRead(texts, 12, Damage(41, 60), 3000, ExpectPresentWrittenAsRead, 800);
}

// A scene's form of another shape goes out as the record that its reader takes, placed, alone or in a
// presentation.
TEST(FormsOfAnotherShape, ASceneIsWrittenAsItsRecordWouldBe)
{
    const QByteArray written = Json::ToText(RichScene(12), JsonStyle::Compact);
    // Text 0 is the full scene used in every even round; the odd rounds draw from index 5 on, past
    // the indented copy and the three trivial texts. Some entries hold extra data that is itself
    // faulty, so the outer text is readable and the outcome depends on when the inner one is read.
    const std::vector<QByteArray> texts = {
        written,
        Json::ToText(RichScene(12), JsonStyle::Indented),
        "{}",
        "null",
        "[1]",
        R"({"Id":"x"})",
        R"({"Id":"7","UserId":"8","Name":9,"Date":"10","Description":1.25})",
        R"({"Name":[]})",
        R"({"ExtraData":null,"ExtraData":"","Date":1})",
        R"({"ExtraData":5,"Date":1})",
        R"({"ExtraData":"\ufeff{}","Date":1})",
        R"({"ExtraData":"\ufeff\ufeff{}","Date":1})",
        R"({"ExtraData":true,"Date":1})",
        R"({"ExtraData":"null","Date":1})",
        R"({"ExtraData":"[]","Date":1})",
        R"({"ExtraData":"{}","Date":1})",
        R"({"ExtraData":"{\"obj\":null}","Date":1})",
        R"({"ExtraData":"{\"obj\":{\"IsConnected\":\"yes\"}}","Date":1})",
        R"({"ExtraData":"{\"obj\":{\"IsConnected\":7,\"IsDataBinded\":null}},","Date":1})",
        R"({"ExtraData":"{\"obj\":{\"AnimationSpeed\":1e39}}","ExtraData":"{\"obj\":{\"AnimationSpeed\":\"2\"}}"})",
        R"({"Medias":[{"Id":1},{"MediaIds":7,"Properties":false,"ExtraData":null}],"Medias":[{}],"Date":1})",
        R"({"ExternalLinks":{},"Date":1})",
        R"({"MapData":"\u0041","Notes":"\/","Date":1})",
    };
    for (const QByteArray& text : texts)
        ExpectSceneWrittenAsRead(text);

    // A scene is smaller than a presentation, so one value in 12 can be replaced. Six checks a
    // round allow for 9000 in all, and more than 2000 must be written.
    ExpectDamagedWrittenAsRead(texts, 5, Damage(7, 12), 1500, ExpectSceneWrittenAsRead, 2000);
}

// A placed scene's extra data of another shape is written again as the reader takes it, and placed.
TEST(FormsOfAnotherShape, ExtraDataIsPlacedAsItsRecordWouldBe)
{
    const QString written = SerializeObject(RichExtra());
    // Each entry is the text inside the ExtraData string, not a scene. Index 9 is the first one
    // with an `obj` member after the plain cases, and the damaged run counts from there.
    const std::vector<QString> texts = {
        written,
        SerializeObject(SceneExtraData{}),
        QString::fromUtf8(Json::ToText(ObjectHolder<SceneExtraData>{RichExtra()}, JsonStyle::Compact)),
        "",
        " ",
        "null",
        "5",
        "[]",
        "{}",
        R"({"obj":null})",
        R"({"obj":{}})",
        R"({"obj":[]})",
        R"({"obj":{"IsConnected":"yes"}})",
        R"({"obj":{"IsConnected":"true","IsDataBinded":1,"POIVisibility":"0","AnimationType":"1"}})",
        R"({"obj":{"AnimationSpeed":1e39,"AnimationDelay":-1e39,"MediaSorting":[1,null,"2",2.5]}})",
        R"({"obj":{"AnimationSpeed":"1e39","AnimationDelay":"x"}})",
        R"({"obj":{"AnimationSpeed":0.1,"AnimationDelay":3.4028235677973366e38}})",
        R"({"obj":{"AnimationType":3000000000}})",
        R"({"obj":{"WfsSetting":null,"DataSources":[null,{},{"Type":"4","ActiveTextFilters":[null,{"Type":2}]}]}})",
        R"({"obj":{"WfsSetting":{"Url":"a"},"WfsSetting":{"OutputFormat":null},"WfsSetting":{"OutputFormat":"x"}}})",
        R"({"obj":{"IsConnected":true},"obj":{"IsDataBinded":true},"obj":null,"Own":1})",
        R"({"obj":{"WfsSetting":{"FeatureType":{"Name":1},"AttributeAdaptors":[{"ConditionAdaptor":{"Type":"3"}}]}}})",
        R"({"obj":{"DataSources":[{"ActiveDateFilters":[{"MinValue":{"Year":"2020"},"MaxValue":null}]}]}})",
        R"({"obj":{"DataSources":[{"ActiveNumberFilters":[{"MinValue":"-0","MaxValue":1e400}]}]}})",
        R"({"obj":{"DataSources":{}}})",
        "{\"obj\":{\"WfsSetting\":{\"Url\":\"\\u0041\\/\\ud83d\\ude00\\u0000\"}}}",
        QString(QChar(0xFEFF)) + "{}",
        QString(2, QChar(0xFEFF)) + "{}",
        "{\"obj\":{\"WfsSetting\":{\"Url\":\"\\ufeff\\ufeffx\",\"OutputFormat\":\"\uFEFF\"}}}",
    };
    for (const QString& text : texts)
        ExpectExtraPlacedAsRead(text);

    // Damage works on bytes, so the texts are turned into UTF-8 first.
    std::vector<QByteArray> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toUtf8());
    // Five checks a round allow for 7500 in all. Turning the damaged bytes back into a QString
    // replaces invalid UTF-8, so in this test broken sequences reach the readers as replacement
    // characters.
    ExpectDamagedWrittenAsRead(
        bytes, 9, Damage(3, 12), 1500,
        [](const QByteArray& text) { ExpectExtraPlacedAsRead(QString::fromUtf8(text)); }, 1500);
}

} // namespace Dravik::VelantoConnect::Testing
