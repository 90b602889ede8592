#pragma once
// The step column at the left of the command grid: one cell per machine
// step, coloured with the step's free-mode association. It follows the
// drawing view's zoom and scroll like the grid and never scrolls by itself.

#include <QList>
#include <QTableWidget>

class QOrvandoDoc;
class QChildWindow;
class QProjectModes;
class QProjectDoc;

class QCommandStepView : public QTableWidget
{
    Q_OBJECT

public:
    explicit QCommandStepView(QWidget *parent = nullptr);
    ~QCommandStepView() override;

    // One row per step for the document; the project window passes 33.
    bool init(QOrvandoDoc *doc, int columnWidth);
    void updateLayout();

    float zoom() const { return m_fZoom; }
    int feeds() const { return m_nFeeds; }
    // A copy of the association palette (1280 colours).
    QList<unsigned int> listColors() const { return m_listColors; }
    // Roles 33 and 34 of every row, step 0 first.
    QList<int> listStepsAssociation() const;
    QList<unsigned int> listStepsRgbAssociation() const;
    void reloadStepsAssociation();
    QList<int> knownAssociations() const { return m_listAssociations; }

    enum eRole { eRoleStep = Qt::UserRole, eRoleAssociation = Qt::UserRole + 1, eRoleColour = Qt::UserRole + 2 };

signals:
    void signalCommandsModified();

public slots:
    void slot_changedZoom(const qint32 zoom);
    void slot_horizontalScroll(const bool on);
    void slot_wheelVertScroll(int delta);
    void slot_scrollBarVert(const qint32 value, const qint32 maximum);
    void slot_vrValueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void refreshColors();
    void fillRows();
    // Gives the selected rows an association through the maker's dialog.
    void associateSelection();

    // The project window (the parent) and its free-command report.
    QChildWindow *m_pChildWindow = nullptr;
    QProjectModes *m_pModes = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
    int m_nFeeds = 0;
    int m_nHalfColumnWidth = 0;
    float m_fZoom = 0.0f;
    QList<int> m_listAssociations;
    QList<unsigned int> m_listColors;
};
