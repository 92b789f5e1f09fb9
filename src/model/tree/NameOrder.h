#pragma once

#include <QCollator>
#include <QString>

namespace Dravik::VelantoConnect {

/// Orders names as the default locale does: negative, zero or positive.
inline int CompareNames(const QString& first, const QString& second)
{
    static thread_local QCollator collator;
    if (collator.locale() != QLocale())
        collator.setLocale(QLocale());
    return collator.compare(first, second);
}

} // namespace Dravik::VelantoConnect
