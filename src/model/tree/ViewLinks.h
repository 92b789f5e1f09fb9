#pragma once

#include <QObject>
#include <QPointer>

namespace Dravik::VelantoConnect {

/// What the operations on a record ask of its row in one of the editor's lists.
class IRecordRow
{
public:
    virtual ~IRecordRow() = default;

    virtual void UpdateView() = 0;
    /// Only the rows of markers show a selection.
    virtual void SetSelection(bool /*isSelected*/) {}
};

/// What the operations on a marker ask of the object that shows it on the map.
class IMarkerObject
{
public:
    virtual ~IMarkerObject() = default;

    virtual void SetSelected(bool isSelected) = 0;
    virtual void Remove() = 0;
    virtual void Delete() = 0;
    /// Applies the marker's colours again.
    virtual void rengi_guncelle() = 0;
    /// Applies the marker's name to its point labels again.
    virtual void noktalarin_yazisini_guncelle() = 0;
};

/// The view behind a record's link, or null when there is none or it is gone.
template <typename View>
View* LinkedView(const QPointer<QObject>& link)
{
    return dynamic_cast<View*>(link.data());
}

} // namespace Dravik::VelantoConnect
