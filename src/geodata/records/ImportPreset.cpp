/*
 * Turns the user's comma-separated words into a filter and decides whether a feature's text passes
 * it. Case is folded on both sides, for the words once when the filter is made and for the text at
 * each test.
 */
#include "geodata/records/ImportPreset.h"

#include "core/text/STR.h"

#include <algorithm>

namespace Dravik::VelantoConnect {

ContentFilterConfig ContentFilterConfig::FromInput(const QString& input, ContentFilter type, bool matchCase)
{
    QStringList words = input.split(',', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = matchCase ? word.trimmed() : STR::CurrentCulture().toLower(word.trimmed());
    return {words, type, matchCase};
}

bool DImporter::CanPassContentFilter(const ContentFilterConfig& contentFilter, const QString& data)
{
    const QString text = contentFilter.MatchCase ? data : STR::CurrentCulture().toLower(data);
    const auto occurs = [&text](const QString& word) { return text.contains(word); };
    switch (contentFilter.contentFilterType) {
    case ContentFilter::ContainsAny:
        // With no words this lets nothing through, whereas ContainsAll lets everything through.
        return std::ranges::any_of(contentFilter.filters, occurs);
    case ContentFilter::ContainsAll:
        return std::ranges::all_of(contentFilter.filters, occurs);
    case ContentFilter::NotContainsAny:
        return !std::ranges::all_of(contentFilter.filters, occurs);
    case ContentFilter::NotContainsAll:
        return std::ranges::none_of(contentFilter.filters, occurs);
    case ContentFilter::None:
        break;
    }
    return true;
}

} // namespace Dravik::VelantoConnect
