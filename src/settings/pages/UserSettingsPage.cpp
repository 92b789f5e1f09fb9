/*
 * Builds the user's choices in groups, most of them as dropdowns that store a new value as soon as
 * it is picked. AddChoice has two forms: one for enumerations, where the row's index is the value,
 * and one for a list of numbers, where the index must be looked up. The language row is apart from
 * these, as it reloads the home screen, and the configuration can leave it out.
 */
#include "settings/pages/UserSettingsPage.h"

#include "core/config/InitConfig.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

// clang-format off
constexpr std::array<const char*, UserSettings::FixedPointEasingCount> EasingNames = {
    "Unset", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc",
    "InElastic", "OutElastic", "InOutElastic", "InBack", "OutBack", "InOutBack",
    "InBounce", "OutBounce", "InOutBounce", "Flash", "InFlash", "OutFlash", "InOutFlash",
    "INTERNAL_Zero", "INTERNAL_Custom"};
// clang-format on

QString EasingName(Ease ease)
{
    // The enumeration's value is the position in the table, so the names must keep its order:
    // value 2 gives "InSine". A value past the end throws `std::out_of_range`.
    return EasingNames.at(static_cast<std::size_t>(ease));
}

QString CountName(int count)
{
    // Zero stands for no limit here, so it gets a text of its own instead of a number.
    return count == 0 ? STR::ShowAll() : STR::Format(STR::ShowThisMuchCount(), count);
}

QString SecondsName(int seconds)
{
    return QString::number(seconds) + STR::Space() + STR::Seconds();
}

} // namespace

void UserSettingsPage::OnStart()
{
    AddGeneralRows();
    AddMediaRows();
    AddFixedPointRows();
    AddToggle(STR::ShowImageOutlineAtGallery(), UserSettings::ShowOutlineOnImages(),
              UserSettings::SetShowOutlineOnImages);
    if (!InitConfig::Get().IsLanguageOptionDisabled)
        AddLanguageRow();
}

void UserSettingsPage::AddGeneralRows()
{
    Add<IN_OnlyText>()->Set(STR::GeneralSettings());
    AddChoice(STR::PresentModeSelectionText(), UserSettings::SelectedPresentMode(), PresentMode::FULL_SCREEN,
              PresentModeTranslator::GetName, UserSettings::SetSelectedPresentMode);
    AddChoice(STR::ParallelDownloandLimitSettings(), UserSettings::ParallelDownloadLimit(),
              ParallelDownloadLimit::HIGH, ParallelDownloadLimitTranslator::GetName,
              UserSettings::SetParallelDownloadLimit);
    AddChoice(STR::ImageResolutionSettings(), UserSettings::ImageResolutionLimit(),
              ImageResolutionDefinition::Low, ImageResolutionTranslator::GetName,
              UserSettings::SetImageResolutionLimit);
}

void UserSettingsPage::AddMediaRows()
{
    Add<IN_OnlyText>()->Set(STR::MediaSettings());
    AddChoice(STR::DefaultAnimationTypeSelectionText(), UserSettings::DefaultAnimationType(),
              MediaAnimationType::None, MediaAnimationTypeTranslator::GetName,
              UserSettings::SetDefaultAnimationType);
}

void UserSettingsPage::AddFixedPointRows()
{
    const auto& counts = UserSettings::FixedPointVisibilityCounts;

    Add<IN_OnlyText>()->Set(STR::FixedPointSettings());
    AddChoice(STR::FavoriteElementVisibilitySelectionText(), UserSettings::DefaultFavoriteVisibility(),
              FavoriteVisibilityOptions::FAR, FavoriteElementVisibilityTranslator::GetName,
              UserSettings::SetDefaultFavoriteVisibility);
    // These counts are not a run from 0, so the overload with a list is used. It stores the count
    // itself and not its position.
    AddChoice(STR::FixedPointVisibility(), UserSettings::FixedPointVisibilityCount(),
              {counts.begin(), counts.end()}, CountName, UserSettings::SetFixedPointVisibilityCount);
    // The last value offered is one less than the table's size, which keeps EasingName within the
    // table.
    AddChoice(STR::FixedPointEasing(), UserSettings::FixedPointEasing(),
              static_cast<Ease>(EasingNames.size() - 1), EasingName, UserSettings::SetFixedPointEasing);
    AddChoice(STR::FixedPointTime(), UserSettings::FixedPointTime(),
              EnumHelper::GetNames(1, UserSettings::FixedPointTimeMaxSeconds), SecondsName,
              UserSettings::SetFixedPointTime);
}

void UserSettingsPage::AddLanguageRow()
{
    const bool isTurkish = InitConfig::IsTurkish();
    // Index 0 is Turkish in the options, in the starting selection and in the listener, so the
    // three must change together. The dropdown ignores a click on the current entry, so the home
    // screen is loaded only for a real change.
    Add<IN_InspectDropdown>()
        ->SetOptions({"Türkçe", "English"}, isTurkish ? 0 : 1)
        ->AddOnValueChangedListener([](int index) {
            InitConfig::SetIsTurkish(index == 0);
            // A new screen has all its texts in the new language.
            Static::LoadHomeScreen();
        })
        ->SetText(STR::LanguageChoice())
        ->SetIcon(isTurkish ? RuntimeAssets::TRIcon : RuntimeAssets::EnIcon);
}

// The selection is found by its text, so each number needs a name of its own. With the numbers 1,
// 2 and 3 and a stored 2, index 1 is selected, and picking index 2 stores 3. A stored number that
// is not in the list gives index -1, which matches no option.
void UserSettingsPage::AddChoice(const QString& label, int selected, std::vector<int> numbers,
                                 QString (*name)(int), void (*store)(int))
{
    QStringList options;
    std::ranges::transform(numbers, std::back_inserter(options), name);
    Add<IN_InspectDropdown>()
        ->SetOptions(options, static_cast<int>(options.indexOf(name(selected))))
        ->AddOnValueChangedListener([numbers, store](int index) { store(numbers.at(index)); })
        ->SetText(label);
}

} // namespace Dravik::VelantoConnect
