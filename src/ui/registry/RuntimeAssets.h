#pragma once

#include "model/media/MediaBoxData.h"
#include "model/sources/WfsServiceConnection.h"
#include "model/tree/MapMarkerData.h"
#include "ui/registry/IconLoader.h"
#include "ui/registry/Sprite.h"
#include "ui/registry/ToolbarIcons.h"

namespace Dravik::VelantoConnect {

/// The pictures, fonts and cursors that many screens share.
class RuntimeAssets
{
public:
    static inline const Sprite ErrorIcon = "error";
    static inline const Sprite TextIcon = "text_fields";
    static inline const Sprite PlayIcon = "play_arrow";
    static inline const Sprite DownloadIcon = "download";
    static inline const Sprite LoadingIcon = "data_usage";
    static inline const Sprite WifiIcon = "wifi";
    static inline const Sprite ShareIcon = "people";
    static inline const Sprite Success = "check_circle";
    static inline const Sprite Copy = "content_copy";
    static inline const Sprite Paste = "content_paste";
    static inline const Sprite InfoIcon = "info";
    static inline const Sprite CircleOutline = "figure_ring";
    static inline const Sprite ChainIcon = "link";
    static inline const Sprite ChartIcon = "bar_chart";
    static inline const Sprite SensualCaseIcon = "format_size";
    static inline const Sprite SettingsIcon = "settings";
    static inline const Sprite PasswordIcon = "password";
    static inline const Sprite Transparent1X1 = "figure_transparent";
    static inline const Sprite DataSourceIcon = "storage";
    static inline const Sprite TRIcon = "figure_turkish";
    static inline const Sprite EnIcon = "figure_english";

    static constexpr Qt::CursorShape LinkCursor = Qt::PointingHandCursor;
    static constexpr Qt::CursorShape MoveCursor = Qt::SizeAllCursor;
    static constexpr Qt::CursorShape DragCursor = Qt::ClosedHandCursor;
    static constexpr Qt::CursorShape ContextCursor = Qt::WhatsThisCursor;

    static inline const ToolbarGeneralResourceIconProvider ToolbarResourceIconProvider;
    static VelantoConnect::IconLoader& IconLoader() { return VelantoConnect::IconLoader::Instance(); }

    static const std::vector<Sprite>& GetShapes();
    /// Family names.
    static const std::vector<QString>& GetFonts();
    /// The pictures of group markers that were stored before the icon catalogue existed.
    static const std::vector<Sprite>& GetGroupPins();

    /// For an index from a stored file: one outside the list is logged and gives the first entry.
    static Sprite GetShape(int index);
    static QString GetFont(int index);
    static Sprite GetGroupPin(int index);

    /// Empty for a type that has no picture.
    static Sprite GetEmptyTextureForType(MediaType type);
    static Sprite GetEmptySpriteForType(DataSourceType type);

    static Sprite GetIconForMarker(const MapMarkerData& marker);
    static Sprite GetIconForMarker(const POIData&) { return ToolbarResourceIconProvider.GetPOIIcon(); }
};

} // namespace Dravik::VelantoConnect
