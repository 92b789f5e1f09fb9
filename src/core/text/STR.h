#pragma once

#include "core/text/EnumNameTable.h"
#include "model/sources/ImportEnums.h"

#include <QHash>
#include <QLocale>
#include <QString>
#include <QVariant>

namespace Dravik::VelantoConnect {

enum class MarkerType;
enum class VelantoAttribute;

/// The texts that the user sees, in the interface language of the moment. The table is in text/table.
class STR
{
public:
    static inline const QString PREF_KEY_LAST_MAIL = "last_mail";
    static inline const QString ex_png = "png";
    static inline const QString ex_jpg = "jpg";
    static inline const QString ex_dmtp = "dmtp";

    /// `Static` fills these at start-up, and again after a change of language.
    static inline EnumNameTable<MarkerType> MarMarkerTypeName;
    static inline EnumNameTable<GeoFilter> GeoFilterName;
    static inline EnumNameTable<TargetNode> TargetNodeName;
    static inline EnumNameTable<Structure> StructureName;
    static inline EnumNameTable<ContentFilter> ContentFilterName;
    /// From the key of a place icon's category to its name. No category is named yet.
    static inline QHash<QString, QString> IconCategoryName;

#define TEXT(name, turkish, english) static QString name();
#include "core/text/table/AllTexts.inc"

    /// The home screen's name, which differs between the editions.
    static QString SceneHome();

    static bool IsTurkish();
    static QLocale CurrentCulture();

    /// For a caption that the table lacks.
    static QString Pick(const QString& turkish, const QString& english);

    /// Fills "{0}", "{1}" and so on with texts or numbers; "{0:0.##}" is a number with at most two decimals.
    /// What is filled in is never taken for a placeholder.
    template <typename... Values>
    static QString Format(const QString& text, const Values&... values)
    {
        return FormatList(text, {QVariant::fromValue(AsTextOrNumber(values))...});
    }
    static QString FormatList(const QString& text, const QVariantList& values);

    static QString GetReadableMb(float mbSize);
    static QString VelantoAttributeName(VelantoAttribute attribute);

private:
    template <typename T>
    static auto AsTextOrNumber(const T& value)
    {
        return std::conditional_t<std::is_arithmetic_v<T>, T, QString>(value);
    }
};

} // namespace Dravik::VelantoConnect
