/*
 * Checks the interface texts in both languages, the helpers that format and escape strings, and
 * how they react when the language changes. Two tests walk the whole text table by giving TEXT a
 * meaning and then including the table. The others switch the language with
 * InitConfig::SetIsTurkish and compare exact results. The language and the default locale are
 * separate settings, and the tests set whichever one the helper depends on.
 */
#include "core/config/InitConfig.h"
#include "core/settings/Translators.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "model/tree/MapMarkerData.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect {

using namespace Testing;

TEST(Texts, BothLanguagesHaveTheSamePlaceholders)
{
    // A placeholder found in one language only would lose its argument, or show up raw, in the
    // other. Presence is compared, not order, since word order may differ between the languages.
    const auto check = [](const char* name, const QString& turkish, const QString& english) {
        for (const char* placeholder : {"{0}", "{1}"})
            EXPECT_EQ(turkish.contains(placeholder), english.contains(placeholder)) << name;
    };
// Each table entry expands to one call of the local check, with the entry's name turned into a
// string for the failure message.
#define TEXT(name, turkish, english) check(#name, turkish, english);
#include "core/text/table/AllTexts.inc"
}

TEST(Texts, QuestionsAndNotesHaveTheirOwnEnglish)
{
    // Texts that were first written in Turkish alone: an English interface must not show them in Turkish.
    const QStringList translated{"NoDataSources",
                                 "NoDataSourceAdded",
                                 "AskUserIfWantsToSetStartCamera",
                                 "AskUserIfWantsToConvertThisPinToPOI",
                                 "PoiVisibilityHelpNote",
                                 "AskUserIfWantsToQuitWithoutSavingOrNotSaving",
                                 "AskUserIfWantsToQuitWithoutSaving"};
    QStringList untranslated;
    // An English text counts as missing when it is blank or identical to the Turkish one. Names
    // are collected, so one failure lists them together.
    const auto check = [&](const char* name, const QString& turkish, const QString& english) {
        if (translated.contains(name) && (english.trimmed().isEmpty() || english == turkish))
            untranslated << name;
    };
#define TEXT(name, turkish, english) check(#name, turkish, english);
#include "core/text/table/AllTexts.inc"
    EXPECT_EQ(untranslated, QStringList{});
}

TEST(Texts, QmlBindingsFollowTheLanguage)
{
    InitConfig::SetIsTurkish(false);
    TestWindow window(R"(import QtQuick
        import Velanto.Core
        Text { text: [Str.delete, Str.poiName, Str.poisNames, Str.wfsHistory, Str.north].join("|")
               property string caption: Str.pick("Gölge", "Shadow")
               property string count: Str.format(Str.mediaCount, 3) })");
    EXPECT_EQ(window.Root()->property("text").toString(), "Delete|POI Name|POIs' Names (|History|NORTH");
    EXPECT_EQ(window.Root()->property("caption").toString(), "Shadow");

    // The window stays open while the language changes. Its bindings must evaluate again by
    // themselves, including those that go through Str.pick and Str.format.
    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(window.Root()->property("text").toString(),
              "Sil|Sabit Pin Adı|Sabit Pin Adları (|Geçmiş|KUZEY");
    EXPECT_EQ(window.Root()->property("caption").toString(), "Gölge");
    EXPECT_EQ(window.Root()->property("count").toString(), "Medyalar (3)");
}

TEST(Texts, FormatFillsEachPlaceholderOnce)
{
    // Inserted text is not scanned again: the first argument is itself "{1}" and stays so in the
    // result. "{2}" has no argument and is left as it is.
    EXPECT_EQ(STR::Format("{0}, {1}, {0}, {2}", "{1}", 96.3f), "{1}, 96.3, {1}, {2}");

    // The Turkish locale gives a decimal comma but no thousands separator. Whole numbers get no
    // decimals, and 0.004 rounds down to 0.
    QLocale::setDefault(QLocale("tr_TR"));
    EXPECT_EQ(STR::GetReadableMb(1002.5f), "1002,5 Mb");
    EXPECT_EQ(STR::GetReadableMb(3), "3 Mb");
    EXPECT_EQ(STR::GetReadableMb(0.004f), "0 Mb");
}

TEST(Texts, NameTablesKeepTheirFirstLanguageWhileTranslatorsFollow)
{
    InitConfig::SetIsTurkish(true);
    Static::InitMapMarkerTypeNames();
    Static::InitImporterTypeNames();
    InitConfig::SetIsTurkish(false);
    // Filling the marker names a second time, now in English, must not replace the Turkish ones.
    // The translator below answers in the language of the moment instead.
    Static::InitMapMarkerTypeNames();

    EXPECT_EQ(STR::MarMarkerTypeName[MarkerType::PathPoint], "Durak / Tesis");
    EXPECT_EQ(STR::StructureName.ValueOf("Her dosya bir sahne"), Structure{6});
    EXPECT_EQ(ImageResolutionTranslator::GetName(ImageResolutionDefinition::Normal), "Medium(1280x720)");
    EXPECT_THROW(MediaAnimationTypeTranslator::GetName(MediaAnimationType::Default), std::out_of_range);
}

TEST(StringExtensions, UpperCaseRespectsTurkishLetters)
{
    // The locale is English on purpose: upper case has to follow the interface language. In
    // Turkish i becomes İ and ı becomes I, while in English i becomes I.
    QLocale::setDefault(QLocale("en_US"));
    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(StringExtensions::ToUpperLocal("ilçe ırmak"), "İLÇE IRMAK");
    EXPECT_EQ(StringExtensions::ToBeautyString("ilce__adi"), "İlce  Adi ");
    InitConfig::SetIsTurkish(false);
    EXPECT_EQ(StringExtensions::ToUpperLocal("ilçe"), "ILÇE");
}

TEST(StringExtensions, OutsideTextIsEscaped)
{
    EXPECT_EQ(StringExtensions::Quote("a' OR '1"), "'a'' OR ''1'");
    // The blank and the plus sign are encoded, but the %20 already present is not encoded a second
    // time.
    EXPECT_EQ(StringExtensions::PrepareAsURL("http://h/a b+c%20?n=456982314964126"),
              "http://h/a%20b%2Bc%20?n=456982314964126");
    // An absolute path becomes a file URL. The # must be encoded, or the rest of the name would be
    // taken for a fragment.
    EXPECT_EQ(StringExtensions::PrepareAsURL("/a+b/ç#.png"), "file:///a%2Bb/%C3%A7%23.png");
    EXPECT_THROW(StringExtensions::PrepareAsURL("a/b"), std::invalid_argument);
    // Separators become underscores while dots stay, so the result can no longer name another
    // folder.
    EXPECT_EQ(StringExtensions::RemoveInvalidFileNameChars("../a:b"), ".._a_b");
    EXPECT_THROW(StringExtensions::Parse_IntList("1,x"), std::invalid_argument);
}

} // namespace Dravik::VelantoConnect
