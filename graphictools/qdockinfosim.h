#pragma once
// The simulation legend dock: every colour used in the source plane of the
// VellSim simulation (VellKnit, VellMap or VellShape) with the gradient the
// project gives it. Colours ticked in the first column are hatched in the
// drawing (the drawing view asks checkedColors).

#include <QDockWidget>
#include <QHash>
#include <QList>

class QDataVellAliGradient;
class QDataVellKnitGradient;
class QProjectDoc;
class QProjectImage;
class QTableWidget;

class QDockInfoSim : public QDockWidget
{
    Q_OBJECT

public:
    explicit QDockInfoSim(QWidget *parent = nullptr);
    ~QDockInfoSim() override;

    // mode: the source plane, 1 VellKnit, 2 VellMap, 3 VellShape.
    void setupInfo(QProjectDoc *doc, QProjectImage *image, int mode);
    QList<int> checkedColors() const { return m_listChecked; }
    // The palette indexes of the rows, ascending (the rows show them descending).
    const QList<int> &colorIds() const { return m_listIds; }
    QTableWidget *table() const { return tbwSimColors; }
    int mode() const { return m_nMode; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }

signals:
    // A colour was ticked or unticked: the VellSim view is repainted.
    void signalUpdateVellSim();

public slots:
    void onTbwColorsCellPressed(int row, int column);

private:
    void setupUi();
    void loadGradients();
    void fillTable();
    void clearGradients();
    void clearTable();
    // The gradient shown for an id in the current mode (null when none).
    bool gradientOf(int id, uint *flags, int *start, int *end) const;

    QWidget *widget = nullptr;
    QTableWidget *tbwSimColors = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    QProjectImage *m_pProjectImage = nullptr;
    int m_nMode = -1;
    QList<int> m_listIds;
    QHash<int, QDataVellKnitGradient *> m_hashKnit;
    // The VellMap and VellShape gradients of the current mode.
    QHash<int, QDataVellAliGradient *> m_hashAli;
    QList<int> m_listChecked;
};
