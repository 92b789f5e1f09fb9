#pragma once

#include <QByteArrayView>

namespace Dravik::VelantoConnect {

/// Walks a stored form as this server writes it, compact JSON whose numbers are all integers, to find where
/// its parts lie without taking it apart. Each step moves past what it takes and gives whether that was
/// there; after a step that fails, the walk has found a text of another shape and goes no further.
class FormScan
{
public:
    explicit FormScan(QByteArrayView text, qsizetype at = 0)
        : m_text(text)
        , m_at(at)
    {}

    qsizetype At() const { return m_at; }
    bool IsAtEnd() const { return m_at == m_text.size(); }

    bool Take(QByteArrayView expected);
    /// `"name":`
    bool TakeKey(QByteArrayView name);
    bool TakeInteger(qint64* value = nullptr);
    bool TakeString();
    /// A string, an integer, true, false, or an array or an object of such values.
    bool TakeValue();

private:
    bool TakeValue(int depth);

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

} // namespace Dravik::VelantoConnect
