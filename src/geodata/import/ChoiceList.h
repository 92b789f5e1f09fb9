#pragma once

#include "core/text/EnumNameTable.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <vector>

namespace Dravik::VelantoConnect {

/// The state of a drop-down over some values of an enumeration.
class ChoiceList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the import dialog")
    Q_PROPERTY(QStringList captions READ Captions NOTIFY changed)
    Q_PROPERTY(int index MEMBER m_index NOTIFY changed)

public:
    using QObject::QObject;

    /// Lists the values that are allowed, in ascending order, and keeps the chosen position where it can.
    /// Returns the value that is chosen now: 0 when there is none to choose.
    template <typename Enum, typename Test>
    Enum Offer(const EnumNameTable<Enum>& names, Test isAllowed)
    {
        m_values.clear();
        m_captions.clear();
        for (int value = 0; value < std::ssize(names.Entries()); ++value) {
            if (isAllowed(static_cast<Enum>(value))) {
                m_values.push_back(value);
                m_captions.append(names[static_cast<Enum>(value)]);
            }
        }
        m_index = std::max(0, std::min(m_index, static_cast<int>(m_values.size()) - 1));
        emit changed();
        return static_cast<Enum>(m_values.empty() ? 0 : m_values[m_index]);
    }

    QStringList Captions() const { return m_captions; }

    Q_INVOKABLE void choose(int index)
    {
        m_index = index;
        emit chosen();
    }

signals:
    void changed();
    /// The user has picked an option.
    void chosen();

private:
    std::vector<int> m_values;
    QStringList m_captions;
    int m_index = 0;
};

} // namespace Dravik::VelantoConnect
