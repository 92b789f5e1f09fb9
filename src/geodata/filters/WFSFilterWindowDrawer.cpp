/*
 * Builds the filter window: one collapsible section for each kind, one row for each filter.
 * AddSection makes the rows, and AddFields gives a row two fields for a date or number range and
 * one for a text filter. BoundField packs the reading, editing and clearing of a bound into a
 * Field, which AddField wires to a control. An edit goes through another window, so its result
 * comes back by callback: the filter changes first, then the caption is read afresh.
 */
#include "geodata/filters/WFSFilterWindowDrawer.h"

#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "geodata/filters/DateInfoExtension.h"
#include "geodata/filters/FilterEditing.h"
#include "geodata/filters/WFSFilterDateSelectionDrawer.h"
#include "geodata/filters/WFSTextFilterWindowDrawer.h"
#include "geodata/filters/WfsFilterBuilder.h"
#include "geodata/tools/WfsTools.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double LabelWidth = 300;
constexpr double LabelFontSize = 23;
constexpr int LongestNumberInput = 40;

enum class Bound { Min, Max };

/// What a field of a row shows and does. `Edit` calls its argument once the filter has changed.
struct Field
{
    // Asked again after each change, so it must read the filter live and not a copy of its values.
    std::function<QString()> Caption;
    std::function<void(Action)> Edit;
    std::function<bool()> CanClear;
    Action Clear;
};

void AddField(InspectContainer* row, const Field& field)
{
    auto* select = row->Add<InspectInputSelect>();
    // The refresh may run after another window closes, when this control may be gone; the guarded
    // pointer then makes it do nothing.
    const Action refresh = [select = QPointer(select), caption = field.Caption] {
        if (select)
            select->RefreshText(caption());
    };
    select->ApplyData({.ClearButtonCondition = field.CanClear,
                       .OnClearClicked =
                           [field, refresh] {
                               field.Clear();
                               refresh();
                           },
                       .OnClicked = [field, refresh] { field.Edit(refresh); }});
    refresh();
}

template <typename Filter, typename Value>
void SetBound(Filter& filter, Bound bound, const Value& value, const QString& refusal, const Action& changed)
{
    // A refused bound leaves the caption alone and tells the user why. With 5 to 10 set, a minimum
    // of 10 is refused already, as it would reach the maximum.
    if (bound == Bound::Min ? SetMin(filter, value) : SetMax(filter, value))
        changed();
    else
        Araclar::uyariPenceresi(refusal);
}

template <typename Filter>
Action ClearBound(const std::shared_ptr<Filter>& filter, Bound bound)
{
    // Holds the filter by shared pointer, so the filter lives at least as long as this action.
    return [=] { bound == Bound::Min ? ClearMin(*filter) : ClearMax(*filter); };
}

Field BoundField(const DateFilterPtr& filter, Bound bound)
{
    const bool isMin = bound == Bound::Min;
    // Reads the filter at each call, so the caption, the picker's start and the clear button agree
    // on the present bound.
    const auto date = [=] { return isMin ? filter->MinValue : filter->MaxValue; };
    const auto edit = [=](const Action& changed) {
        auto* drawer = WFSFilterDateSelectionDrawer::Open(isMin ? STR::BeginDate() : STR::EndDate(), date());
        drawer->OnSave.Attach(drawer, [=](DateInfo chosen) {
            SetBound(*filter, bound, chosen,
                     isMin ? STR::DateFilterRangeErrorMin() : STR::DateFilterRangeErrorMax(), changed);
        });
    };
    return {[=] { return (isMin ? STR::Beginning() : STR::Ending()) + ": " + ToUIString(date()); }, edit,
            [=] { return date().HasValue(); }, ClearBound(filter, bound)};
}

Field BoundField(const NumberFilterPtr& filter, Bound bound)
{
    const bool isMin = bound == Bound::Min;
    const QString name = isMin ? STR::Lowest() : STR::Highest();
    // The use flag, not the value, tells whether a number bound is set, since 0 is a valid bound.
    const auto isSet = [=] { return isMin ? filter->UseMin : filter->UseMax; };
    const auto text = [=] { return InvariantText(isMin ? filter->MinValue : filter->MaxValue); };
    const auto edit = [=](const Action& changed) {
        const auto store = [=](const QString& input) {
            // Input that does not parse leaves the filter and the caption as they were.
            if (const auto number = DTools::ParseGroupedNumber(input))
                SetBound(*filter, bound, *number,
                         isMin ? STR::NumberFilterRangeErrorMin() : STR::NumberFilterRangeErrorMax(),
                         changed);
        };
        // An unset bound opens with an empty input instead of its stored number.
        Araclar::metinGiris(StringExtensions::ToBeautyString(filter->Name) + '\n' + name,
                            isSet() ? text() : QString(), {}, {}, store, {}, false, LongestNumberInput, 0);
    };
    return {[=] { return name + ": " + (isSet() ? text() : STR::None()); }, edit, isSet,
            ClearBound(filter, bound)};
}

template <typename Filter>
void AddFields(InspectContainer* row, const std::shared_ptr<Filter>& filter)
{
    AddField(row, BoundField(filter, Bound::Min));
    AddField(row, BoundField(filter, Bound::Max));
}

// Overload resolution prefers this to the template above for text filters, which have no bounds.
void AddFields(InspectContainer* row, const TextFilterPtr& filter)
{
    const auto edit = [filter](const Action& changed) {
        const auto* drawer = WFSTextFilterWindowDrawer::Open(filter);
        // The editor changes the filter while it is open; the caption catches up when it exits.
        drawer->Window()->OnExit.Attach(drawer, changed);
    };
    AddField(row, {[filter] { return ToString(*filter); }, edit,
                   [filter] { return filter->MatchCase || filter->IfAny; }, [filter] { Reset(*filter); }});
}

template <typename Filter>
void AddSection(InspectWindow* window, const QString& title, bool startsOpen,
                const std::vector<std::shared_ptr<Filter>>& filters)
{
    auto* section = window->Add<InspectCollapse>();
    section->SetContext({.StartValue = startsOpen, .Title = title});
    section->SetSpacing(0);
    if (filters.empty())
        section->Add<InspectLabel>()->Set(
            STR::Pick("Katmanın bu türden bir özniteliği yok.", "The layer has no attribute of this kind."));

    for (const auto& filter : filters) {
        // Shades alternate with the number of children so far: 0.25 on an even count, 0.2 on an
        // odd one.
        const float grey = section->ChildCount() % 2 == 0 ? 0.25f : 0.2f;
        auto* row = section->Add<InspectHorizontalLayout>();
        row->SetPadding(8);
        row->SetBackground({grey, grey, grey, 1});
        row->Add<InspectLabel>()
            ->Set(StringExtensions::ToBeautyString(filter->Name), LabelFontSize)
            ->SetWidth(LabelWidth);
        AddFields(row, filter);
    }
}

} // namespace

// Moving the lists does not copy the filters: edits reach whoever else holds them.
WFSFilterWindowDrawer::WFSFilterWindowDrawer(InspectWindow* window, FilterLists filters)
    : InspectWindowDrawer(window)
    , m_filters(std::move(filters))
{}

void WFSFilterWindowDrawer::Draw()
{
    AddSection(Window(), STR::DateFilter(), true, m_filters.Dates);
    AddSection(Window(), STR::NumericFilter(), false, m_filters.Numbers);
    AddSection(Window(), STR::TextFilter(), false, m_filters.Texts);
}

} // namespace Dravik::VelantoConnect
