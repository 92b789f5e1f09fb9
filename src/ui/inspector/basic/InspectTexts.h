/*
 * Provides the rows that only show something: labels, headers, spacers, dividers and status lines.
 * Each class picks its look by the view name it hands to its base, so a header or divider differs
 * from its base in nothing else. Labels keep their sizes in the kit's unit and convert them when
 * the view reads them.
 */
#pragma once

#include "ui/inspector/InspectElement.h"

namespace Dravik::VelantoConnect {

class InspectLabel : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString text READ Text NOTIFY changed)
    Q_PROPERTY(int pixelSize READ PixelSize NOTIFY changed)
    Q_PROPERTY(int align READ AlignIndex NOTIFY changed)
    Q_PROPERTY(bool bestFit MEMBER m_bestFit NOTIFY changed)

public:
    // A derived class passes another view name and keeps the label's properties.
    explicit InspectLabel(const QString& view = "LabelView")
        : InspectElement(view)
    {}

    InspectLabel* Set(const QString& title)
    {
        Change(m_text, title);
        return this;
    }
    InspectLabel* Set(const QString& title, double fontSize, TextAlign align = TextAlign::Left)
    {
        SetFontSize(fontSize);
        SetAlign(align);
        return Set(title);
    }

    QString Text() const { return m_text; }
    void SetAlign(TextAlign align) { Change(m_align, align); }
    /// See `InspectorFontPixels`.
    double FontSize() const { return m_fontSize; }
    // Stores the size as given. The bounds are applied on reading, so size and bounds can be set
    // in any order.
    void SetFontSize(double fontSize) { Change(m_fontSize, fontSize); }
    void SetFontSizeMin(double size) { Change(m_smallestSize, size); }
    void SetFontSizeMax(double size) { Change(m_largestSize, size); }
    /// A label that fits its text, as all do at first, wraps; one that does not is cut off at one line.
    void SetBestFit(bool bestFit) { Change(m_bestFit, bestFit); }

    int PixelSize() const
    {
        // The smallest size is applied last and wins if the bounds cross. Size 30 with a largest
        // size of 26 becomes 26, which is 16.5 and so 17 pixels. The limits of
        // `InspectorFontPixels` still apply after that.
        return InspectorFontPixels(qMax(m_smallestSize, qMin(m_fontSize, m_largestSize)));
    }
    int AlignIndex() const { return static_cast<int>(m_align); }

private:
    QString m_text;
    TextAlign m_align = TextAlign::Left;
    double m_fontSize = 22;
    double m_smallestSize = 0;
    double m_largestSize = 100;
    bool m_bestFit = true;
};

class InspectHeader : public InspectLabel
{
public:
    InspectHeader()
        : InspectLabel("HeaderView")
    {}
};

class InspectSpacer : public InspectElement
{
public:
    explicit InspectSpacer(const QString& view = "SpacerView")
        : InspectElement(view)
    {}
};

class InspectDivider : public InspectSpacer
{
public:
    InspectDivider()
        : InspectSpacer("DividerView")
    {}
};

// The order matters, because `TypeIndex` gives the view the position as a number, from 0 for
// `NONE` to 3 for `ERROR`.
enum class StatusType { NONE, INFO, WARNING, ERROR };

struct StatusInfoData
{
    QString Description;
    // The member has the same name as its type, so the type is written with its namespace.
    VelantoConnect::StatusType StatusType = StatusType::NONE;
    bool HasIcon = true;
};

/// A line of information, a warning or an error.
class InspectStatusInfo : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString description READ Description NOTIFY changed)
    Q_PROPERTY(int type READ TypeIndex NOTIFY changed)
    Q_PROPERTY(bool hasIcon READ HasIcon NOTIFY changed)

public:
    InspectStatusInfo()
        : InspectElement("StatusInfoView")
    {}

    // Replaces all the data at once and signals without comparing, even when the new data equals
    // the old.
    void ApplyData(StatusInfoData data)
    {
        m_data = std::move(data);
        emit changed();
    }

    QString Description() const { return m_data.Description; }
    int TypeIndex() const { return static_cast<int>(m_data.StatusType); }
    bool HasIcon() const { return m_data.HasIcon; }

private:
    StatusInfoData m_data;
};

} // namespace Dravik::VelantoConnect
