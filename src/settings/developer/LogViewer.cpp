/*
 * Collects the points of a stroke while the left mouse button is held, and opens a window that
 * lists the log when the finished stroke is a circle. The list starts from the log's history, and
 * each new entry is added at its end while the window exists.
 */
#include "settings/developer/LogViewer.h"

#include "core/text/STR.h"
#include "platform/input/Input.h"
#include "settings/developer/CircleGesture.h"

namespace Dravik::VelantoConnect {

LogListModel::LogListModel()
{
    Log::OnEntry.Attach(this, &LogListModel::Append);
}

int LogListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

QVariant LogListModel::data(const QModelIndex& index, int role) const
{
    const LogEntry& entry = m_entries.at(index.row());
    switch (role) {
    case Time:
        return entry.Time.time().toString();
    case Level:
        return static_cast<int>(entry.Level);
    case Message:
        return entry.Text;
    default:
        return {};
    }
}

QHash<int, QByteArray> LogListModel::roleNames() const
{
    return {{Time, "time"}, {Level, "level"}, {Message, "message"}};
}

void LogListModel::Append(const LogEntry& entry)
{
    // The new row's number is the count before the push: with 3 entries held, row 3 is announced.
    // Qt's models need the announcement first.
    beginInsertRows({}, rowCount(), rowCount());
    m_entries.push_back(entry);
    endInsertRows();
}

LogWindow::LogWindow()
    : DialogBox(Blocking::Yes, "LogWindowView", "Settings")
{
    m_title = STR::Pick("Günlük", "Log");
    m_confirmText = STR::Pick("Kapat", "Close");
    m_cancelText.clear();
}

void LogViewer::Update()
{
    if (Input::GetMouseButton(MouseButton::Left)) {
        // Once the button is up, the exchange empties the stroke, so each one is judged once.
        // While a window exists, a circle opens no second one.
        m_stroke.append(Input::MousePosition());
    } else if (IsCircle(std::exchange(m_stroke, {})) && !m_window) {
        m_window = new LogWindow;
        m_window->Open();
    }
}

} // namespace Dravik::VelantoConnect
