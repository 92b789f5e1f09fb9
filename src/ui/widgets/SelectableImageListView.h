#pragma once

#include "ui/canvas/Visual.h"
#include "ui/models/ObjectListModel.h"
#include "ui/registry/Sprite.h"

namespace Dravik::VelantoConnect {

/// A thumbnail that can be selected. A subclass says what its clicks and changes mean.
class ImageListView : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::Sprite image MEMBER m_image NOTIFY changed)
    Q_PROPERTY(bool selected READ IsSelected NOTIFY changed)

public:
    void SetImage(const Sprite& sprite);
    bool IsSelected() const { return m_selected; }
    void Select();
    void DeSelect();
    virtual void OnClicked() {}

signals:
    void changed();

protected:
    virtual void OnImageSet() {}
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

private:
    Sprite m_image;
    bool m_selected = false;
};

/// A scrolling list of thumbnails of which one is selected.
class SelectableImageListView : public Visual
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* views READ Views CONSTANT)
    Q_PROPERTY(QString countText READ CountText NOTIFY changed)

public:
    SelectableImageListView();

    template <std::derived_from<ImageListView> T = ImageListView>
    T* Add(const Sprite& sprite)
    {
        auto* view = new T;
        view->SetImage(sprite);
        view->DeSelect();
        m_views.Append(view);
        return view;
    }
    void Clear() { m_views.Clear(); }

    /// Also scrolls the view to the middle.
    void Select(ImageListView* view);
    /// Throws `std::out_of_range`.
    void Select(int index);
    void DeSelectAll();
    void OnClick(ImageListView* view) { view->OnClicked(); }
    int IndexOf(const ImageListView* view) const { return m_views.IndexOf(view); }

    /// Empty for an empty list.
    QString CountText() const { return m_views.IsEmpty() ? QString() : QString::number(m_views.Count()); }
    ObjectListModel* Views() { return &m_views; }
    Q_INVOKABLE void click(Dravik::VelantoConnect::ImageListView* view);

signals:
    void centerRequested(int index);

private:
    ObjectList<ImageListView> m_views;
};

} // namespace Dravik::VelantoConnect
