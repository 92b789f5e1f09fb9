#pragma once

#include "media/charts/ChartConstants.h"
#include "media/charts/PieceLogic.h"
#include "model/Forward.h"
#include "platform/loop/TaskOwner.h"
#include "ui/models/ObjectListModel.h"

namespace Dravik::VelantoConnect {

/// A line, bar or pie chart that is shown or, when interactable, edited in place. Chart.qml draws it.
/// Every edit raises `OnSaveRequiredOperation`.
class ChartLogic : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A chart view or the chart window makes it.")
    Q_PROPERTY(bool loaded READ IsLoaded NOTIFY chartChanged)
    Q_PROPERTY(bool interactable MEMBER m_interactable NOTIFY chartChanged)
    Q_PROPERTY(Kind kind READ CurrentKind NOTIFY chartChanged)
    Q_PROPERTY(QString xAxisName READ XAxisName NOTIFY chartChanged)
    Q_PROPERTY(QString yAxisName READ YAxisName NOTIFY chartChanged)
    Q_PROPERTY(int intervalCount READ IntervalCount NOTIFY chartChanged)
    Q_PROPERTY(Dravik::VelantoConnect::ObjectListModel* pieces READ Pieces CONSTANT)
    Q_PROPERTY(bool choosingColor READ IsChoosingColor NOTIFY activePieceChanged)
    Q_PROPERTY(QVariantList palette READ Palette CONSTANT)

    Q_PROPERTY(QSizeF drawingSize MEMBER m_drawingSize NOTIFY drawingSizeChanged)
    Q_PROPERTY(QVariantList dividers MEMBER m_dividers NOTIFY rendered)
    Q_PROPERTY(QList<QPointF> linePoints MEMBER m_linePoints NOTIFY rendered)
    Q_PROPERTY(float baseline MEMBER m_baseline NOTIFY rendered)
    Q_PROPERTY(bool hasSlices MEMBER m_hasSlices NOTIFY rendered)
    Q_PROPERTY(QSizeF pieSize READ PieSize CONSTANT)
    Q_PROPERTY(float lineThickness READ LineThickness CONSTANT)

public:
    /// `ChartTypes`, as QML sees it.
    enum Kind { Line, Bar, Pie };
    Q_ENUM(Kind)

    explicit ChartLogic(QObject* parent = nullptr);

    /// Starts an empty bar chart for editing.
    void New();
    /// Loads the file's chart when its text has arrived. Without a readable one, nothing is drawn.
    void ApplyDFile(DFilePtr file, bool interactable);
    void LoadChart(ChartModel model, bool interactable);
    /// Shows nothing, and drops a load that is under way.
    void Unload();
    /// Empty while no chart is loaded.
    QString GetJson() const;

    bool IsLoaded() const { return m_isLoaded; }
    Kind CurrentKind() const { return static_cast<Kind>(m_model.ChartType); }
    QString XAxisName() const { return m_model.XAxisName; }
    QString YAxisName() const { return m_model.YAxisName; }
    int IntervalCount() const { return m_model.YAxisPieceCount; }
    ObjectList<PieceLogic>* Pieces() const { return m_pieces; }
    bool IsChoosingColor() const { return m_activePiece != nullptr; }
    static QVariantList Palette();
    static QSizeF PieSize() { return {ChartConstants::PieWidth, ChartConstants::PieHeight}; }
    static float LineThickness() { return ChartConstants::DotLineThickness; }

    Q_INVOKABLE void setKind(Dravik::VelantoConnect::ChartLogic::Kind kind);
    Q_INVOKABLE void editXAxisName(const QString& name);
    Q_INVOKABLE void editYAxisName(const QString& name);
    /// A text that is no whole number keeps the count.
    Q_INVOKABLE void editIntervalCount(const QString& text);
    Q_INVOKABLE void addPiece();
    Q_INVOKABLE void deletePiece(Dravik::VelantoConnect::PieceLogic* piece);
    /// Shows the colour chooser for the piece; null hides it.
    Q_INVOKABLE void chooseColorFor(Dravik::VelantoConnect::PieceLogic* piece);
    Q_INVOKABLE void pickColor(int paletteIndex);

signals:
    void chartChanged();
    void activePieceChanged();
    void drawingSizeChanged();
    void rendered();

private:
    PieceLogic* CreateChartPieceInstance(PieceModel model);
    void Render();
    void FinishEdit();

    /// All but the pieces, which are in `m_pieces`.
    ChartModel m_model;
    ObjectList<PieceLogic>* m_pieces = new ObjectList<PieceLogic>(this);
    PieceLogic* m_activePiece = nullptr;
    bool m_isLoaded = false;
    bool m_interactable = false;

    QSizeF m_drawingSize;
    QVariantList m_dividers;
    /// With y pointing down, as a path is drawn.
    QList<QPointF> m_linePoints;
    /// The height of the value 0.
    float m_baseline = 0;
    bool m_hasSlices = false;

    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
