#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

#include <QQuickItem>
#include <QStringList>

#include <vector>

namespace Dravik::VelantoConnect {

class IDragFromOutside
{
public:
    virtual ~IDragFromOutside() = default;

    /// Every receiver gets every drop, and picks the paths that concern it.
    virtual void OnDropFromOutside(const QStringList& paths) = 0;
    /// A receiver that covers the others keeps every drop from them for as long as it is registered.
    virtual bool CoversOthers() const { return false; }
};

/// Takes the files that are dropped on it from the desktop. The main window has one that fills it.
class FileDragAndDrop : public QQuickItem, public Single::SingletonBase<FileDragAndDrop>
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit FileDragAndDrop(QQuickItem* parent = nullptr);

    void Register(IDragFromOutside* receiver) { m_dropContainers.push_back(receiver); }
    void UnRegister(IDragFromOutside* receiver) { std::erase(m_dropContainers, receiver); }
    /// Tells the receivers in the order in which they registered.
    void OnFiles(const QStringList& paths);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::vector<IDragFromOutside*> m_dropContainers;
};

/// A behaviour that receives dropped files from its start to its end. A subclass that overrides `Start`
/// calls this one.
class DragFromOutsideBehaviour : public Behaviour, public IDragFromOutside
{
public:
    using Behaviour::Behaviour;
    ~DragFromOutsideBehaviour() override;

protected:
    void Start() override;

private:
    QPointer<FileDragAndDrop> m_fileDragAndDrop;
};

} // namespace Dravik::VelantoConnect
