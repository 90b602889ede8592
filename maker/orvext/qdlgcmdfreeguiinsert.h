#pragma once
// The maker's yarn-guide insert of free-command mode at one drawing cell
// (needle, line). The caller hands over what the guides of the cell's feed
// do before, at and after the cell (setGuiInfo); the user either enters a
// new yarn-guide point (number, value, side, clamp, feeder type and value;
// the dialog ends with 1) or brings the last guide point before the cell
// (result 4) or the first after it (result 5) to the cell; selectedPoint
// then names that point.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPoint>

#include <functional>

class QComboBox;
class QOrvandoDoc;
class QSpinBox;

class ORVEXT_EXPORT QDlgCmdFreeGuiInsert : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdFreeGuiInsert &)>;
    // ((number, value), (line, needle)) and (number, value)
    typedef QList<QPair<QPair<int, int>, QPair<int, int>>> GuideStates;
    typedef QList<QPair<int, int>> GuideValues;
    enum { eResultInsert = 1, eResultBringBefore = 4, eResultBringAfter = 5 };

    QDlgCmdFreeGuiInsert(QOrvandoDoc *doc, QPoint cell, QWidget *parent = nullptr);
    ~QDlgCmdFreeGuiInsert() override;

    void setGuiInfo(const GuideStates &before, const GuideValues &at, const GuideStates &after);
    const GuideStates &guideStatesBefore() const { return m_before; }
    const GuideValues &guideStatesAt() const { return m_at; }
    const GuideStates &guideStatesAfter() const { return m_after; }

    void getCmdInfo(int &number, int &value, int &side, int &clamp, int &feederType, int &feederValue) const;
    // For tests and callers that fill the form: the same six values.
    void setCmdInfo(int number, int value, int side, int clamp, int feederType, int feederValue);
    // Result 4 or 5: the (needle, line) of the guide point to bring; (-1, -1)
    // when none was chosen.
    QPoint selectedPoint() const { return m_selected; }
    // Chooses the guide point of number `number` in the before (4) or after
    // (5) list; false when the list has no such guide.
    bool selectGuide(int result, int number);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    void bring(int result);
    void fillCombos();

    QOrvandoDoc *m_pDoc = nullptr;
    QPoint m_cell;
    GuideStates m_before;
    GuideValues m_at;
    GuideStates m_after;
    QPoint m_selected{-1, -1};
    QSpinBox *m_pNumber = nullptr;
    QSpinBox *m_pValue = nullptr;
    QSpinBox *m_pSide = nullptr;
    QSpinBox *m_pClamp = nullptr;
    QSpinBox *m_pFeederType = nullptr;
    QSpinBox *m_pFeederValue = nullptr;
    QComboBox *m_pBefore = nullptr;
    QComboBox *m_pAfter = nullptr;
};
