#pragma once

#include "editor/gallery/MediaBoxView.h"
#include "editor/gallery/ResimOnizlemePaneli.h"
#include "media/charts/MediaChartEditor.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

class TextEditorScreen;

/// The gallery module: the media boxes of the open scene and the commands that add to them. GalleryPanel.qml
/// draws it.
class EditorGaleriModulu : public QObject,
                           public SingletonBase<EditorGaleriModulu>,
                           public ITasinabilirNesneTutucu
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen owns it.")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* boxes READ Boxes CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::MediaChartEditor* chartEditor MEMBER m_chartEditor CONSTANT)
    Q_PROPERTY(QString mediaToggleText READ MediaToggleText NOTIFY changed)
    Q_PROPERTY(bool hasScene READ HasScene NOTIFY changed)
    Q_PROPERTY(bool owned READ IsSceneOwned NOTIFY changed)
    Q_PROPERTY(bool moving READ IsMoving NOTIFY changed)
    Q_PROPERTY(bool editingCard READ IsEditingCard NOTIFY changed)

public:
    explicit EditorGaleriModulu(QObject* parent = nullptr);

    void OpenMediaSelection(MediaType type);
    void OpenFolderSelection();
    void OpenFastTextEditor();
    void CreateTextMedia(const QString& text, Color backgroundColor, Color foregroundColor);
    /// Opens the card editor on a new card.
    void OpenTextEditor();
    /// Opens the card editor on a stored card, unless its text cannot be had.
    static void OnTextEditor_Edit(DFilePtr file);
    void OnPaste();
    /// Deletes all boxes, after asking.
    void hepsiniSil();

    /// Starts to move a box.
    void TasimaBaslat(ITasinabilirNesne* item);
    void bir_nesne_tasindiginda() override;
    ObjectListModel* nesne_transformu() override { return m_icerikTutucu; }
    bool yataymi() const override { return false; }

    ObjectList<MediaBoxView>* Boxes() const { return m_icerikTutucu; }
    ResimOnizlemePaneli* PicturePanel() const { return m_resimOnizlemePaneli; }
    QString MediaToggleText() const;

    Q_INVOKABLE void addPictures()
    {
        Guarded([this] { OpenMediaSelection(MediaType::Picture); });
    }
    Q_INVOKABLE void addPair()
    {
        Guarded([this] { OpenMediaSelection(MediaType::ComparePicture); });
    }
    Q_INVOKABLE void addVideos()
    {
        Guarded([this] { OpenMediaSelection(MediaType::Video); });
    }
    Q_INVOKABLE void addChart()
    {
        Guarded([this] { OpenMediaSelection(MediaType::Chart); });
    }
    Q_INVOKABLE void addFolder()
    {
        Guarded([this] { OpenFolderSelection(); });
    }
    Q_INVOKABLE void addCard()
    {
        Guarded([this] { OpenTextEditor(); });
    }
    Q_INVOKABLE void addQuickText()
    {
        Guarded([this] { OpenFastTextEditor(); });
    }
    Q_INVOKABLE void paste()
    {
        Guarded([this] { OnPaste(); });
    }
    Q_INVOKABLE void removeAll()
    {
        Guarded([this] { hepsiniSil(); });
    }
    /// Ends the move that is under way, if any.
    Q_INVOKABLE void drop();

signals:
    void changed();
    /// A new box is the last of the list.
    void boxAdded();

private:
    bool HasScene() const { return m_scene != nullptr; }
    bool IsSceneOwned() const;
    bool IsMoving() const { return m_carrier != nullptr; }
    bool IsEditingCard() const;

    void onRefresh() override { OnSceneChanged_EventHandler(); }
    void OnSceneChanged_EventHandler();
    void InstantiateMediaBox(const MediaBoxPtr& data);
    void OnMediaCreated(const MediaBoxPtr& data);
    /// Appends a box to a scene and marks the presentation changed.
    void AddBox(const ScenePtr& scene, const MediaBoxPtr& data);
    void RemoveBox(const MediaBoxView* view);
    void ShowOverlays(bool shown);
    void OnChartSaved();
    /// Closing the application asks no question, so an open card or chart is saved rather than lost.
    void KeepOpenWork();

    /// `file` is null for a new card.
    void ShowTextEditor(DFilePtr file);
    void OnTextEditorSaved_EventHandler();
    bool StoreCard(const QString& json);
    void OnTextEditorQuit_EventHandler();

    /// The scene whose boxes are shown.
    ScenePtr m_scene;
    ObjectList<MediaBoxView>* m_icerikTutucu = new ObjectList<MediaBoxView>(this);
    MediaChartEditor* m_chartEditor = new MediaChartEditor(this);
    ResimOnizlemePaneli* m_resimOnizlemePaneli = new ResimOnizlemePaneli(this);
    std::unique_ptr<NesneTasiyici> m_carrier;

    QPointer<TextEditorScreen> m_textEditor;
    /// Null until a new card is first saved.
    DFilePtr m_textEditorCurrentDFile;
};

} // namespace Dravik::VelantoConnect
