#pragma once
// The bar with the two buttons that move the highlighted command column one
// place left or right. It sits right of the title strip, exactly as wide as
// the command grid, and is shown only while the grid has two columns or
// more. It moves nothing itself: it reports the direction and the column to
// the project window.

#include <QFrame>

class QHBoxLayout;
class QProjectDoc;
class QPushButton;

class QMoveColumns : public QFrame
{
    Q_OBJECT

public:
    explicit QMoveColumns(QWidget *parent = nullptr);
    ~QMoveColumns() override;

    // The project data whose highlighted command column the buttons move.
    void setProjectDoc(QProjectDoc *projectDoc) { m_pProjectDoc = projectDoc; }
    QProjectDoc *projectDoc() const { return m_pProjectDoc; }

    QPushButton *moveLeftButton() const { return m_pbMoveLeft; }
    QPushButton *moveRightButton() const { return m_pbMoveRight; }

signals:
    // direction 0 left, 1 right; iColumn the highlighted column.
    void signalMoveColumn(const int direction, const int iColumn);

public slots:
    // The command grid's new fixed width and its number of visible columns.
    void slot_updateWidth(int nWidth, int nColumns);

private slots:
    void on_m_pbMoveLeft_clicked();
    void on_m_pbMoveRight_clicked();

private:
    void setupUi();
    void move(int direction);

    QHBoxLayout *m_horizontalLayout = nullptr;
    QPushButton *m_pbMoveLeft = nullptr;
    QPushButton *m_pbMoveRight = nullptr;
    QProjectDoc *m_pProjectDoc = nullptr;
};
