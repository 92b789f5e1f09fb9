#pragma once

#include "core/state/HandOver.h"
#include "model/Forward.h"
#include "platform/math/Color.h"

#include <QColor>
#include <QString>
#include <QVariant>

namespace Dravik::VelantoConnect {

/// The application's global state, and the only place that switches screens. A switch takes effect on a
/// later turn of the event loop; the state below changes at once.
class Static
{
public:
    /// The presentation being edited or played; null on the home screen.
    static inline PresentPtr ActivePresent;
    static inline HandOver RunOnEditorStart;
    static inline HandOver RunOnPresenterStart;
    /// Asks the next editor screen to cache the map of its presentation, and says how. The editor clears it.
    static inline bool ScanMapOnStart = false;
    static inline bool ScanMapLinear = false;
    static inline bool IsEditor = false;
    /// The edition, fixed at start-up.
    static inline bool IsMobile = true;

    /// Puts the wait screen, with a text, in front of an action. While it is empty, actions run at once.
    static inline std::function<void(const QString& text, Action action)> ShowWaitScreen;
    /// Asks the editor to write its unsaved edits to this device before it is left.
    static inline Event<> OnSaveToCacheRequired;
    /// For a hand-over from the editor: makes the presenter a preview that starts at this scene, if any.
    static inline Event<const ScenePtr&, const GroupPtr&> OnPreviewStart;

    static void LoadLoginScreen();
    static void LoadHomeScreen();
    static void LoadHomeScreenWithoutAskingToSave();
    static void LoadEditor(PresentPtr present);
    /// A preview keeps the open-group path.
    static void LoadPresentation(PresentPtr present, bool previewMode = false);
    /// Leaves the editor for the home screen without saving.
    static void UnloadEditor();

    /// What is selected in the editor, and its copied markers.
    static std::vector<MarkerPtr>& ActiveMapMarkerSelections() { return s_activeMapMarkers; }
    static std::vector<MarkerPtr>& ActivePathPointSelections() { return s_activePathPoints; }
    static std::vector<MarkerPtr>& ActivePOISelections() { return s_activePOIs; }
    static void SetActiveMapMarkerSelections(std::vector<MarkerPtr> markers);
    static void SetActivePathPointSelections(std::vector<MarkerPtr> pathPoints);
    static void SetActivePOISelections(std::vector<MarkerPtr> pois);
    static inline std::vector<MarkerPtr> CopiedMapMarkers;

    /// Whose developer flag is meant. Signing in sets it.
    static inline QString ActiveUserName;
    static bool IsPasswordDeveloper();
    static void SetIsPasswordDeveloper(bool unlocked);
    static bool WantDeveloperPrivilege();
    static void SetWantDeveloperPrivilege(bool wanted);
    static bool IsDeveloper();

    /// Fill the enum-name tables of `STR`. Only the first call counts.
    static void InitMapMarkerTypeNames();
    static void InitImporterTypeNames();
    /// Fills them all anew, in the language of the moment.
    static void RebuildTypeNames();

    /// Without the dot; empty when there is none.
    static QString GetFileExtension(const QString& filePath);
    /// Sets the resting colour of a styled button; its other states follow from that.
    static void butonBoya(QObject& button, Color color) { button.setProperty("color", color.ToQColor()); }

private:
    static inline std::vector<MarkerPtr> s_activeMapMarkers;
    static inline std::vector<MarkerPtr> s_activePathPoints;
    static inline std::vector<MarkerPtr> s_activePOIs;
};

struct LoginController
{
    /// The user has asked to sign in, so the sign-in screen shows its fields at once.
    static inline bool AskForLogin = false;
};

} // namespace Dravik::VelantoConnect
