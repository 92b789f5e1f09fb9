/*
 * Turns setting values into list texts and numbers. Most translators build a small table on each
 * call and pick the entry at the enumerator's number, so a table must keep the order of its
 * enumeration; a value without an entry throws.
 */
#include "core/settings/Translators.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

// Being `noreturn`, it lets a function end with this call instead of a return value.
[[noreturn]] void ThrowOutOfRange(const std::string& parameter, int value)
{
    throw std::out_of_range("The parameter " + parameter + " is out of range: " + std::to_string(value));
}

/// The entry that stands at the value's number.
template <typename T, typename Enum>
T EntryFor(Enum type, std::initializer_list<T> table)
{
    const int index = static_cast<int>(type);
    // A table of three accepts 0 to 2. The check comes before the access because indexing the
    // list's pointer checks nothing.
    if (index < 0 || index >= std::ssize(table))
        ThrowOutOfRange("type", index);
    return table.begin()[index];
}

} // namespace

QString MediaAnimationTypeTranslator::GetName(MediaAnimationType type)
{
    // `None` is the last entry, at index 7.
    return EntryFor(type, {STR::LeftToRight(), STR::RightToLeft(), STR::TopToBottom(), STR::BottomToTop(),
                           STR::ScaleIn(), STR::Turn(), STR::Fall(), STR::None()});
}

QString FavoriteElementVisibilityTranslator::GetName(FavoriteVisibilityOptions type)
{
    return EntryFor(type, {STR::Close(), STR::NormalSettigs(), STR::Far()});
}

int FavoriteElementVisibilityTranslator::GetValue(FavoriteVisibilityOptions type)
{
    // A lower level means visible from farther away: `FAR` shows points from level 9 on, `CLOSE`
    // only from 16.
    return EntryFor(type, {16, 13, 9});
}

QString PresentModeTranslator::GetName(PresentMode type)
{
    return EntryFor(type, {STR::Default(), STR::FullScreen()});
}

QString MouseModeTranslator::GetName(MouseMode type)
{
    return EntryFor(type, {"Sağlak", "Solak"});
}

QString ParallelDownloadLimitTranslator::GetName(ParallelDownloadLimit type)
{
    // The number in the label comes from the configuration: with a low limit of 2 the text is the
    // word for low followed by (2).
    return STR::Format("{0}({1})", EntryFor(type, {STR::Low(), STR::Medium(), STR::High()}), GetValue(type));
}

int ParallelDownloadLimitTranslator::GetValue(ParallelDownloadLimit type)
{
    const InitConfig& config = InitConfig::Get();
    return EntryFor(type, {config.ParallelDownloadLimit_Low, config.ParallelDownloadLimit_Normal,
                           config.ParallelDownloadLimit_High});
}

QString ImageResolutionTranslator::GetName(ImageResolutionDefinition type)
{
    return STR::Format("{0}({1})", EntryFor(type, {STR::High(), STR::Medium(), STR::Low()}),
                       GetValue(type).ToString());
}

const ImageResolution& ImageResolutionTranslator::GetValue(ImageResolutionDefinition type)
{
    const InitConfig& config = InitConfig::Get();
    // The table holds pointers, so the returned reference leads to the configuration's own object
    // and not to a copy that would die with the table.
    return *EntryFor(type, {&config.ResolutionHigh, &config.ResolutionNormal, &config.ResolutionLow});
}

QString FixedPointVisibilityTranslator::GetName(FixedPointVisibility visibility)
{
    // The numbers 0, 4, 8 and 12 have gaps, so a table indexed by number would not fit here.
    switch (visibility) {
    case FixedPointVisibility::ALL:
        return STR::ShowAll();
    case FixedPointVisibility::LOW:
    case FixedPointVisibility::MEDIUM:
    case FixedPointVisibility::HIGH:
        return STR::Format(STR::Visibility(), static_cast<int>(visibility));
    }
    // Reached by a number that has no enumerator, such as 5.
    ThrowOutOfRange("visibility", static_cast<int>(visibility));
}

} // namespace Dravik::VelantoConnect
