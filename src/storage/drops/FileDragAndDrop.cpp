#include "storage/drops/FileDragAndDrop.h"

#include "core/state/Static.h"

#include <QMimeData>

namespace Dravik::VelantoConnect {

namespace {

QStringList LocalPaths(const QDropEvent& event)
{
    QStringList paths;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

FileDragAndDrop::FileDragAndDrop(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemAcceptsDrops, !Static::IsMobile);
}

void FileDragAndDrop::OnFiles(const QStringList& paths)
{
    const auto cover = std::ranges::find_if(m_dropContainers, &IDragFromOutside::CoversOthers);
    const std::vector receivers = cover == m_dropContainers.end() ? m_dropContainers : std::vector{*cover};
    for (IDragFromOutside* receiver : receivers) {
        // An earlier receiver may have ended a later one.
        if (std::ranges::count(m_dropContainers, receiver) > 0)
            Guarded([&] { receiver->OnDropFromOutside(paths); });
    }
}

void FileDragAndDrop::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void FileDragAndDrop::dragMoveEvent(QDragMoveEvent* event)
{
    // Every position after the enter arrives as a move, and the desktop only drops when the last one was
    // accepted. Never a move of the file: the source would delete the user's file.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!m_dropContainers.empty() && !LocalPaths(*event).isEmpty());
}

void FileDragAndDrop::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    OnFiles(LocalPaths(*event));
}

DragFromOutsideBehaviour::~DragFromOutsideBehaviour()
{
    if (m_fileDragAndDrop)
        m_fileDragAndDrop->UnRegister(this);
}

void DragFromOutsideBehaviour::Start()
{
    m_fileDragAndDrop = FileDragAndDrop::Instance();
    if (m_fileDragAndDrop)
        m_fileDragAndDrop->Register(this);
}

} // namespace Dravik::VelantoConnect
