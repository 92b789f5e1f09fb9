/*
 * Declares a shared base for the header texts and one singleton for each text. A click goes from
 * QML to tiklandi_duzenle, which finds the active scene and hands it to the subclass's Edit; the
 * resulting SceneTexts::OnChanged comes back as the changed signal.
 */
#pragma once

#include "editor/properties/SceneTexts.h"
#include "platform/loop/SingletonBase.h"

#include <QObject>
#include <QQmlEngine>

namespace Dravik::VelantoConnect {

/// One of the open scene's texts in the header, with a button that edits it.
class SceneDetailModule : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one for each text")
    /// Empty while no scene is open.
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(QString editTitle MEMBER m_editTitle CONSTANT)

public:
    QString Text() const;
    Q_INVOKABLE void tiklandi_duzenle();

signals:
    void changed();

protected:
    SceneDetailModule(SceneTexts::Field field, QString textWhenEmpty, QString editTitle);

    // Called only while a scene is active, so overrides need not test for null.
    virtual void Edit(const ScenePtr& scene) = 0;
    void EditLongText(const ScenePtr& scene, int characterLimit);

private:
    // A pointer to member, so the same code can read and write the field on whichever scene is
    // active.
    SceneTexts::Field m_field;
    QString m_textWhenEmpty;
    QString m_editTitle;
};

class SceneNameModule : public SceneDetailModule, public SingletonBase<SceneNameModule>
{
public:
    SceneNameModule();

private:
    // OnChanged covers edits only. On a refresh Text() may find another scene, so the bindings
    // have to read again.
    void onRefresh() override { emit changed(); }
    void Edit(const ScenePtr& scene) override { SceneTexts::AskForName(scene); }
};

class SceneDescriptionModule : public SceneDetailModule, public SingletonBase<SceneDescriptionModule>
{
public:
    static constexpr int CharacterLimit = 300;

    SceneDescriptionModule();

private:
    void onRefresh() override { emit changed(); }
    void Edit(const ScenePtr& scene) override { EditLongText(scene, CharacterLimit); }
};

class SceneNotesModule : public SceneDetailModule, public SingletonBase<SceneNotesModule>
{
public:
    // Holds for this dialog only; ScenePropertyDrawer passes its own limit for the same notes.
    static constexpr int CharacterLimit = 3000;

    SceneNotesModule();

private:
    void onRefresh() override { emit changed(); }
    void Edit(const ScenePtr& scene) override { EditLongText(scene, CharacterLimit); }
};

} // namespace Dravik::VelantoConnect
