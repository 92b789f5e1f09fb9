#pragma once

#include "editor/cardeditor/RuntimeEditorElement.h"
#include "media/cards/TextCard.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// The card editor's controller: it adds, restacks, duplicates and deletes the elements of one card.
class RuntimeTextEditor : public Behaviour, public Single::SingletonBase<RuntimeTextEditor>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The card editor owns it.")
    Q_PROPERTY(Dravik::VelantoConnect::TextCard* card READ Card CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::RuntimeEditorElement* selection READ Selection NOTIFY selectionChanged)
    Q_PROPERTY(bool owned MEMBER m_isOwned CONSTANT)

public:
    explicit RuntimeTextEditor(QObject* parent);

    /// The pictures added since the last save.
    std::vector<DFilePtr> NewAddedDFiles;

    TextCard* Card() const { return m_card; }
    /// Null while nothing is selected.
    RuntimeEditorElement* Selection() const;
    void ClearSelection() const;

    /// These add an element in front of the others and select it.
    RuntimeEditorElement* CreateNew(ElementData data);
    RuntimeEditorElement* CreateNewText();
    RuntimeEditorElement* CreateNewShape();
    RuntimeEditorElement* CreateNewImage(const DFilePtr& file);

    /// Each picture gets its element once it has reached the data server.
    void ImportNewImages(const QStringList& paths);
    void OnDropFromOutside(const QStringList& paths) { ImportNewImages(paths); }

    Color GetTextEditorColor() const { return m_card->BackgroundColor(); }
    void SetTextEditorColor(Color color) { m_card->SetBackgroundColor(color); }
    /// Opens the background window, unless it is open.
    void OnInspectDraw();

    /// False while a text is being typed or a dialog lies above the card editor.
    static bool TakesShortcuts();

    Q_INVOKABLE Dravik::VelantoConnect::RuntimeEditorElement*
    elementOf(Dravik::VelantoConnect::EditorElement* view) const;
    Q_INVOKABLE void addText()
    {
        Guarded([this] { CreateNewText()->Editable()->ShowInputField(); });
    }
    Q_INVOKABLE void addShape()
    {
        Guarded([this] { CreateNewShape(); });
    }
    Q_INVOKABLE void addImages();
    Q_INVOKABLE void sendToFront() { Restack(&TextCard::SendToFront); }
    Q_INVOKABLE void sendToBack() { Restack(&TextCard::SendToBack); }
    Q_INVOKABLE void duplicate();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void unselect() { ClearSelection(); }

signals:
    void selectionChanged();

protected:
    void Start() override { OnInspectDraw(); }
    void Update() override;

private:
    void Restack(void (TextCard::*send)(EditorElement*));
    Task<> ImportAndUpload(QStringList paths);
    static Task<> UploadFiles(std::vector<DFilePtr> files);

    TextCard* m_card = new TextCard(this);
    QPointer<InspectWindow> m_window;
    bool m_isOwned;
};

} // namespace Dravik::VelantoConnect
