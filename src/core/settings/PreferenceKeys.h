#pragma once

#include <QString>

namespace Dravik::VelantoConnect {

/// Every key of the preference store. They identify the user's settings across versions: never respell one.
/// A collapsible inspector element also keeps its state there, under its title.
struct PreferenceKeys
{
    static constexpr auto Language = "LANGUAGE_PREF_KEY";
    static constexpr auto TileRequestCount = "TileReq";
    static constexpr auto LastMail = "last_mail";
    /// The id of the last account that signed in on this device.
    static constexpr auto LastAccount = "last_account";
    static constexpr auto ClipboardType = "clipboard_type";
    static constexpr auto ClipboardDate = "clipboard_date";
    /// The last account that signed in when the copy was made.
    static constexpr auto ClipboardAccount = "clipboard_account";
    static constexpr auto WantDeveloperPrivilege = "WantDeveloperPrivilege";

    static constexpr auto DefaultFavoriteVisibility = "DefaultFavoriteVisibility";
    static constexpr auto DefaultAnimationType = "DefaultAnimationType";
    static constexpr auto SelectedPresentMode = "SelectedPresentMode";
    static constexpr auto SelectedMouseMode = "SelectedMouseMode";
    static constexpr auto ParallelDownloadLimit = "ParallelDownloadLimit";
    static constexpr auto ImageResolutionLimit = "ImageResolutionLimit";
    static constexpr auto FixedPointVisibilityCount = "FixedPointVisibilityCount";
    static constexpr auto FixedPointEasing = "FixedPointEasing";
    static constexpr auto FixedPointTime = "FixedPointTime";
    static constexpr auto AdvancedFixedPointSettingsApplies = "AdvancedFixedPointSettingsApplies";
    static constexpr auto ShowOutlineOnImages = "ShowOutlineOnImages";

    static constexpr auto MaxCameraDuration = "MaxCameraDuration";
    static constexpr auto SinglePinCameraViewAltitude = "SinglePinCameraViewAltitude";
    static constexpr auto CameraRotate = "CameraRotate";
    static constexpr auto IsPostProcessingOn = "IsPostProcessingOn";
    static constexpr auto FullScreen = "FullScreen";
    static constexpr auto VsyncCount = "VsyncCount";

    static constexpr auto MarkerScale = "gb";
    static constexpr auto InspectorHasShaken = "Shake";
    /// The folder of the file or the folder that a file dialog last gave back.
    static constexpr auto LastFileFolder = "LastFileFolder";

    static QString LastOpenTime(int presentId) { return "LastOpenTime" + QString::number(presentId); }
    /// What a save of the presentation sent, until the device has noted the server's answer.
    static QString SentForm(int presentId) { return "SentForm" + QString::number(presentId); }
    /// Set while the presentation's last edits were saved with the save button, and none came since.
    static QString SavedByHand(int presentId) { return "SavedByHand" + QString::number(presentId); }
    static QString IsPasswordDeveloper(const QString& userName) { return "_n0157_FIXED" + userName; }
    static QString FirstKey(const QString& action) { return action + "_id_1"; }
    static QString SecondaryKey(const QString& action) { return action + "_id_2"; }
    static QString ProviderGroupExpanded(const QString& groupKey) { return groupKey + "visibility"; }
};

} // namespace Dravik::VelantoConnect
