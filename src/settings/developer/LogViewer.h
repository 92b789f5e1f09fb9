#pragma once

#include "platform/loop/Behaviour.h"
#include "platform/system/Log.h"
#include "ui/canvas/RunLong.h"
#include "ui/dialogs/DialogBox.h"

#include <QAbstractListModel>
#include <QPolygonF>

namespace Dravik::VelantoConnect {

/// The log's history and what is added to it, oldest first.
class LogListModel : public QAbstractListModel
{
public:
    LogListModel();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    enum Role { Time = Qt::UserRole, Level, Message };

    void Append(const LogEntry& entry);

    std::deque<LogEntry> m_entries = Log::History();
};

class LogWindow : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QAbstractItemModel* entries READ Entries CONSTANT)

public:
    LogWindow();
    QAbstractItemModel* Entries() { return &m_entries; }

private:
    LogListModel m_entries;
};

/// Once opened it stays for the run, and shows the log whenever a circle is drawn on any screen.
class LogViewer : public Behaviour, private RunLong<LogViewer>
{
public:
    static void Open() { Instance(); }
    static bool IsOpen() { return s_isOpen; }

private:
    friend RunLong;
    LogViewer() { s_isOpen = true; }

    void Update() override;

    static inline bool s_isOpen = false;
    QPolygonF m_stroke;
    QPointer<LogWindow> m_window;
};

} // namespace Dravik::VelantoConnect
