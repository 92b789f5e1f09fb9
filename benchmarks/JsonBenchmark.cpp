/*
 * Compares the program's own JSON code with Qt's on one generated presentation. For writing, Qt's
 * side builds the document as Qt values and serialises it; for reading, it parses the text and
 * adds up the numbers. Both reads use the text that the write measurement leaves behind, so the
 * write has to come first.
 */
#include "Benchmark.h"
#include "model/Records.h"
#include "platform/json/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

constexpr int PathCount = 200;
constexpr int PointsPerPath = 1000;

PresentPtr LargePresentation()
{
    // A fixed seed gives the same coordinates in every run.
    QRandomGenerator random(1);
    std::vector<MarkerPtr> paths;
    for (int path = 0; path < PathCount; ++path) {
        auto& points = paths.emplace_back(std::make_shared<MapMarkerData>())->Coordinates;
        for (int point = 0; point < PointsPerPath; ++point)
            points.push_back(
                {float(10'000 + random.bounded(5000.0)), float(14'000 + random.bounded(2000.0))});
    }
    const auto present = std::make_shared<PresentData>();
    present->RootGroup->Groups = {ToGroupData(ToSceneData(paths, "Scene", 1))};
    return present;
}

/// The yardstick's way to write: the same document, built as Qt values.
template <typename T>
QJsonValue ToQt(const T& value)
{
    if constexpr (JsonRecord<T>) {
        QJsonObject object;
        // Names and fields advance together, so FieldNames must list them in the order of
        // JsonFields. The comma fold below visits the fields from left to right.
        auto name = Detail::FieldNames<T>.begin();
        const auto insert = [&](const auto& field) {
            object.insert(QLatin1String(name->data(), qsizetype(name->size())), ToQt(field));
            ++name;
        };
        std::apply([&](const auto&... field) { (insert(field), ...); }, value.JsonFields());
        return object;
    } else if constexpr (Json::Kinds::Is<T, std::vector>) {
        QJsonArray array;
        for (const auto& element : value)
            array.append(ToQt(element));
        return array;
    } else if constexpr (Json::Kinds::Is<T, std::shared_ptr> || Json::Kinds::Is<T, std::optional>) {
        return value ? ToQt(*value) : QJsonValue();
    } else if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QByteArray>) {
        // Strings and byte arrays are told apart from the numbers by type, and bool is matched
        // before the integers, since it is an integral type too and would otherwise be written as
        // 0 or 1.
        return QString(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return static_cast<qint64>(value);
    } else {
        // Types that fit no branch go through the program's own writer and are parsed back as an
        // object.
        return QJsonDocument::fromJson(Json::ToText(value)).object();
    }
}

/// The yardstick's way to read: every value is visited once.
double SumOfNumbers(const QJsonValue& value)
{
    double sum = value.toDouble();
    if (value.isArray()) {
        for (const QJsonValue element : value.toArray())
            sum += SumOfNumbers(element);
    } else if (value.isObject()) {
        for (const QJsonValue member : value.toObject())
            sum += SumOfNumbers(member);
    }
    return sum;
}

TEST(JsonBenchmark, APresentationOf200000Coordinates)
{
    const PresentPtr present = LargePresentation();
    QByteArray text;
    Report({"json-write", BestMilliseconds([&] { text = Json::ToText(present); }), BestMilliseconds([&] {
                EXPECT_FALSE(QJsonDocument(ToQt(present).toObject()).toJson().isEmpty());
            }),
            0.25});
    Report({"json-read",
            BestMilliseconds([&] { EXPECT_EQ(Json::FromText<PresentPtr>(text)->GetScenes().size(), 1u); }),
            BestMilliseconds([&] { EXPECT_GT(SumOfNumbers(QJsonDocument::fromJson(text).object()), 0); }),
            0.75});
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
