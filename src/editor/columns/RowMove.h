#pragma once

#include "core/scenes/RowColumn.h"

namespace Dravik::VelantoConnect {

/// The placeholder of a row that is being moved. It follows the pointer until a click, or the end of the
/// drag that began the move, puts the row there. Escape and the right button cancel.
class RowMove : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Each column has one")
    Q_PROPERTY(bool moving READ IsMoving NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    /// How many levels below the top the row would stand.
    Q_PROPERTY(int indent READ Indent NOTIFY placeChanged)

public:
    bool IsMoving() const { return m_isMoving; }
    virtual int Indent() const { return 0; }

    /// Makes the move that has just begun end with the release of the left button.
    Q_INVOKABLE void followDrag() { m_isDragged = m_isMoving; }
    /// Before or after one of the rows shown; a row of -1 is the column's last place.
    Q_INVOKABLE void placeAt(int row, bool after);
    Q_INVOKABLE void moveHere();
    Q_INVOKABLE void cancel();

signals:
    void changed();
    void placeChanged();
    /// In every frame of a move. Positions are the window's.
    void pointerAt(QPointF position);
    void dragEnded(QPointF position);

protected:
    explicit RowMove(RowColumn& column)
        : m_column(column)
    {}

    void Begin(const QString& name);
    virtual void Confirmed_MoveHere() = 0;
    virtual void OnCancelled() {}

    /// Null for the column's last place.
    template <typename Row>
    Row* TargetedRow() const
    {
        return static_cast<Row*>(m_column.Rows()->RowAt(m_row));
    }
    bool IsAfterTarget() const { return m_isAfter; }

    /// Takes a record out of one list and puts it at `index` of another, or of the same. The index counts
    /// the list as it was before.
    template <typename Record>
    static std::ptrdiff_t Transfer(const Record& record, std::vector<Record>& from, std::vector<Record>& to,
                                   std::ptrdiff_t index)
    {
        if (&from == &to && IndexOf(from, record) < index)
            --index;
        std::erase(from, record);
        index = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(to));
        to.insert(to.begin() + index, record);
        return index;
    }

    template <typename Record>
    static std::ptrdiff_t IndexOf(const std::vector<Record>& records, const Record& record)
    {
        return std::ranges::find(records, record) - records.begin();
    }

private:
    void Update() override;
    void SetMoving(bool moving);

    RowColumn& m_column;
    QString m_name;
    int m_row = -1;
    bool m_isAfter = false;
    bool m_isMoving = false;
    bool m_isDragged = false;
};

} // namespace Dravik::VelantoConnect
