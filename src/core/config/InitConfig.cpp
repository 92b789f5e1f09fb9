/*
 * Keeps the one InitConfig and answers from it together with the user's stored choices. The
 * language is worked out at the first question and then remembered, while the download and picture
 * limits are translated from UserSettings on each call.
 */
#include "core/config/InitConfig.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/Translators.h"
#include "core/settings/UserSettings.h"
#include "core/state/Static.h"
#include "platform/system/Preferences.h"

#include <QLocale>

namespace Dravik::VelantoConnect {

namespace {

constexpr int StoredTurkish = 0;
constexpr int StoredEnglish = 1;

bool StartsInTurkish()
{
    if (Preferences::HasKey(PreferenceKeys::Language))
        return Preferences::GetInt(PreferenceKeys::Language) == StoredTurkish;
    if (QLocale().name() == "tr_TR")
        return true;
    // Only English is noted here. Under tr_TR nothing is stored, so the locale decides again at
    // the next start unless a choice has been saved.
    Preferences::SetInt(PreferenceKeys::Language, StoredEnglish);
    return false;
}

} // namespace

InitConfig& InitConfig::Get()
{
    static InitConfig config;
    return config;
}

QString InitConfig::BuiltEdition()
{
    return VELANTO_EDITION;
}

bool InitConfig::IsTurkish()
{
    if (Get().IsLanguageOptionDisabled)
        return Get().IsDefaultTurkish;
    if (!s_isTurkish)
        s_isTurkish = StartsInTurkish();
    return *s_isTurkish;
}

void InitConfig::SetIsTurkish(bool isTurkish)
{
    Preferences::SetInt(PreferenceKeys::Language, isTurkish ? StoredTurkish : StoredEnglish);
    Preferences::Save();
    // A language not yet worked out counts as changed, so the listeners are told.
    if (std::exchange(s_isTurkish, isTurkish) != isTurkish)
        OnLanguageChanged.Raise();
}

int InitConfig::ParallelDownloadLimit()
{
    const int limit = ParallelDownloadLimitTranslator::GetValue(UserSettings::ParallelDownloadLimit());
    // Whole-number division can give 0, as 2 / 4 does; the floor of 1 still lets one download run.
    return Static::IsMobile ? std::max(1, limit / Get().ParallelDownloadLimit_MobileDivide) : limit;
}

const ImageResolution& InitConfig::ImageResolutionLimit()
{
    return ImageResolutionTranslator::GetValue(UserSettings::ImageResolutionLimit());
}

} // namespace Dravik::VelantoConnect
