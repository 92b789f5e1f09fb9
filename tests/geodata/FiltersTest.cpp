/*
 * Covers both uses of a filter: GetWfsString() writes it as query text for the service, and
 * CanValuePassFilter() tests a value locally. The language is shared state, so the tests that
 * depend on it set it first.
 */
#include "core/config/InitConfig.h"
#include "geodata/filters/DateInfoExtension.h"
#include "geodata/filters/FilterEditing.h"
#include "geodata/filters/FilterTests.h"
#include "geodata/filters/WfsFilterBuilder.h"
#include "support/TestEnvironment.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

TextFilter TextFilterOf(std::vector<QString> values, bool ifAny, bool matchCase)
{
    TextFilter filter;
    filter.Name = "A";
    filter.Values = std::move(values);
    SetIfAny(filter, ifAny);
    SetMatchCase(filter, matchCase);
    return filter;
}

TEST(FilterText, SpellsATextInTurkishAndDoublesItsApostropheOnce)
{
    InitConfig::SetIsTurkish(true);
    // Four casings (as typed, lower, capitalised, upper) are written with the dotless ı and again
    // with i. Spellings that coincide are kept, such as the first and the third.
    EXPECT_EQ(GetWfsString(TextFilterOf({"Işık'ın ili"}, true, false)),
              "[[A='Işık''ın ili' OR A='ışık''ın ili' OR A='Işık''ın ili' OR A='IŞIK''IN İLİ' OR "
              "A='Işik''in ili' OR A='işik''in ili' OR A='İşik''in ili' OR A='IŞIK''IN İLİ']]");
    // With match case on there is one spelling for each value. The doubled apostrophe keeps the
    // rest of the value inside the quotes, and the leading space is kept.
    EXPECT_EQ(GetWfsString(TextFilterOf({"x' OR 1=1", " y"}, false, true)), "[A='x'' OR 1=1' AND A=' y']");
    EXPECT_EQ(GetWfsString(TextFilterOf({"x", "y"}, true, true)), "[A='x' OR A='y']");
}

TEST(FilterText, WritesRangesAndRefusesBoundsThatMeet)
{
    const auto area = std::make_shared<NumberFilter>();
    area->Name = "AREA";
    ASSERT_TRUE(SetMax(*area, 200));
    EXPECT_EQ(GetWfsString(*area), "AREA<=200");
    // Equal bounds are refused and leave the filter as it was, so 10.5 can still be set as the
    // minimum.
    EXPECT_FALSE(SetMin(*area, 200));
    ASSERT_TRUE(SetMin(*area, 10.5));

    const auto date = std::make_shared<DateFilter>();
    date->Name = "DATE";
    ASSERT_TRUE(SetMin(*date, {2021, 3, 5}));
    EXPECT_FALSE(SetMax(*date, {2021, 3, 5}));
    EXPECT_EQ(WfsFilterBuilder::And(std::vector<FilterPtr>{date, area}),
              "DATE>=2021-03-05 AND AREA BETWEEN 10.5 AND 200");
}

TEST(Filters, TestValuesOnThisSide)
{
    InitConfig::SetIsTurkish(true);
    EXPECT_TRUE(CanValuePassFilter(TextFilterOf({"x", "istanbul"}, true, false), "ISTANBUL İLİ"));
    EXPECT_FALSE(CanValuePassFilter(TextFilterOf({"x", "istanbul"}, false, false), "ISTANBUL"));
    EXPECT_FALSE(CanValuePassFilter(TextFilterOf({"istanbul"}, true, true), "ISTANBUL"));

    NumberFilter number;
    SetMin(number, 100);
    SetMax(number, 125);
    // Both bounds are inclusive. "12,5" passes because the comma is dropped, giving 125; read as
    // 12.5 it would lie below 100.
    for (const auto& [value, passes] :
         {std::pair{"100", true}, {"12,5", true}, {"125.5", false}, {"many", false}})
        EXPECT_EQ(CanValuePassFilter(number, value), passes) << value;

    DateFilter date;
    // A day that does not exist falls back to the last of February: midnight of the 28th passes,
    // one minute later does not.
    SetMax(date, {2021, 2, 31});
    for (const auto& [value, passes] :
         {std::pair{"2021-02-28", true}, {"2021-02-28T00:01:00", false}, {"12.5", false}})
        EXPECT_EQ(CanValuePassFilter(date, value), passes) << value;
}

TEST(DateInfo, ShowsWhichPartsAreSet)
{
    InitConfig::SetIsTurkish(false);
    EXPECT_EQ(ToUIString({2021, 3, 5}), "5/Mar/2021");
    // A month or day of 0 means not set and is shown as a dash.
    EXPECT_EQ(ToUIString({2021, 0, 0}), "-/-/2021");
    EXPECT_FALSE(IsCorrect({2021, 2, 30}));
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
