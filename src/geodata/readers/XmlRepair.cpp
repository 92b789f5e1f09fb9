/*
 * Loads XML and, when the parser rejects the text, tries again with only the part that holds the
 * features. That part is cut out by tag name, given a new root and parsed; a cut that still fails
 * is kept in the debug folder. The caller gets the first document that parses, and the user hears
 * how a repair ended.
 */
#include "geodata/readers/XmlRepair.h"

#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "geodata/readers/TextEncoding.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "ui/Araclar.h"

#include <QDateTime>

namespace Dravik::VelantoConnect::DTools {

namespace {

std::optional<QByteArray> FeaturesOnly(const QByteArray& text, const QByteArray& tag)
{
    // The bracket or space after the name keeps longer tag names that begin the same way from
    // matching.
    qsizetype start = text.indexOf('<' + tag + '>');
    if (start < 0)
        start = text.indexOf('<' + tag + ' ');
    const QByteArray endTag = "</" + tag + '>';
    const qsizetype end = text.lastIndexOf(endTag);
    if (start < 0 || end < start)
        return std::nullopt;
    // Features side by side need one root around them to be well-formed. With Placemark opening at
    // 5 and its last closing tag at 17, 17 + 12 - 5 = 24 bytes are kept.
    return "<Document>" + text.sliced(start, end + endTag.size() - start) + "</Document>";
}

void KeepForDiagnosis(const QByteArray& text)
{
    const QString time = QDateTime::currentDateTime().toString("yyyy-MM-dd_HH-mm-ss-zzz");
    QString error;
    if (!WriteFileSafely(PathOf::DebugFolder + STR::Format("xmlRepairFailed_{0}.xml", time), text, &error))
        Log::Warning("The text of a failed XML repair cannot be kept: " + error);
}

XmlDocument Repair(QByteArray text, const NodeIdentifier& features)
{
    for (const std::string_view tag : features.NodeTags) {
        const auto cut = FeaturesOnly(text, QByteArrayView(tag).toByteArray());
        if (!cut)
            continue;
        text = *cut;
        if (XmlDocument document = Xml::Parse(text))
            return document;
        KeepForDiagnosis(text);
    }
    return nullptr;
}

} // namespace

XmlDocument GetXDocument(const QString& path, const MapDataParseConfig& parseConfig)
{
    QString error;
    const auto readText = [&path, &error] {
        return ToUtf8(ReadWholeFile(path, &error).value_or(QByteArray()));
    };
    XmlDocument document = Xml::Parse(readText());
    // An unreadable file counts as empty text, so after this log entry it still runs through the
    // repair and ends in the failure message.
    if (!error.isEmpty())
        Log::Error(path + " cannot be read: " + error);
    if (document)
        return document;

    // The failed parse has spent the text; a repair is rare, so the file is read again.
    XmlDocument repaired = Repair(readText(), parseConfig.PlacemarkPath);
    Araclar::uyariPenceresi(STR::Format(repaired ? STR::XMLFileRepaired() : STR::XMLRepairFailed(), path));
    return repaired;
}

} // namespace Dravik::VelantoConnect::DTools
