#pragma once

#include "model/sources/ImportEnums.h"

#include <QString>
#include <QStringList>

namespace Dravik::VelantoConnect {

/// Which features an import takes, by words that occur anywhere in their text, markup included.
struct ContentFilterConfig
{
    /// Already in lower case unless `MatchCase` is set.
    QStringList filters;
    ContentFilter contentFilterType = ContentFilter::None;
    bool MatchCase = false;

    /// From what the user typed: words separated by commas.
    static ContentFilterConfig FromInput(const QString& input, ContentFilter type, bool matchCase);
};

/// What an import takes, where it puts it and how it arranges it.
struct ImportPreset
{
    VelantoConnect::TargetNode TargetNode{};
    VelantoConnect::Structure Structure{};
    VelantoConnect::GeoFilter GeoFilter{};
    QString Description;
    QString Description_EN;
    ContentFilterConfig ContentFilter;
    bool UseNames = false;

    /// Only the three choices count.
    bool Equals(const ImportPreset& other) const
    {
        return TargetNode == other.TargetNode && Structure == other.Structure && GeoFilter == other.GeoFilter;
    }
};

namespace DImporter {

bool CanPassContentFilter(const ContentFilterConfig& contentFilter, const QString& data);

} // namespace DImporter

} // namespace Dravik::VelantoConnect
