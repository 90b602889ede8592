#pragma once
// The modeless report of free-command mode: what the user changed by hand
// against the automatic commands (inserted, moved, modified and deleted
// command points, feeders, steps and strips of the work copy). The
// free-mode manager creates it once, without a parent, and shows and hides
// it; other views hide it around their own questions and show it again.
//
// m_nState is 0 while the report is open and 1 while it is being closed
// (its answer is on the way through signalDlgFreeCmdReport).

#include "orvextglobal.h"
#include "qfreecmdrestore.h"
#include "qnamedplaces.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QStringList>

class QLabel;
class QOrvandoMachine;
class QProjectDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgFreeCmdReport : public QDialog
{
    Q_OBJECT

public:
    typedef QList<QPair<int, QPoint>> PointList; // (type, (needle, line))
    typedef QList<QPair<int, int>> StepList;     // (type, step)

    explicit QDlgFreeCmdReport(QWidget *parent = nullptr);
    ~QDlgFreeCmdReport() override;

    // mode 0: at the start of free mode, 1: asked for by the user.
    void setCommandsInfo(QProjectDoc *project, QProjectDoc *work, QOrvandoMachine *machine, int mode);
    // True when the report has a change to show.
    bool hasFreeData() const;
    bool isOpen() const { return m_nState == 0; }
    // The rows shown: kind, device, step, rank, needle, change.
    int rowCount() const;
    QStringList rowTexts(int row) const;
    // Puts back the automatic command of each given row that was moved,
    // modified or deleted in free mode (other rows are left), with the
    // commands and set-up entries its edit took with it (QFreeCmdRestore),
    // fills the lists below with what changed and answers with
    // signalDlgFreeCmdReport(true, ...). Returns how many commands came
    // back; a field left naming nothing is cleared and said in the report,
    // and so is every row refused (its place taken, its record gone).
    int restoreRows(const QList<int> &rows);
    bool isRestorable(int row) const;

    int m_nState = 0;

    // What the report's answer asks the views to refresh: filled by a
    // restore, empty while the report only shows.
    PointList m_listPointMarksAdd, m_listPointMarksRemove;
    PointList m_listFeederMarksAdd, m_listFeederMarksRemove;
    StepList m_listSteps, m_listStepsRemoved, m_listStepsThird;
    StepList m_listStrips, m_listStripsRemoved, m_listStripsThird;
    QList<QPair<int, int>> m_listSockStates; // (sock device type, state)
    QList<int> m_listAssociationChanges;
    // The moved commands a restore put back (the manager's faults held at
    // the entry follow them).
    QList<QNamedPlaces::Move> m_listMoved;

signals:
    void signalDlgFreeCmdReport(bool apply, bool second, bool third);

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void addRow(const QString &kind, const QString &device, int step, int rank, int needle, const QString &change,
                int deviceKind = 0, int type = 0, int place = 0, int line = 0, int changeCode = 0);
    void fillRows();
    int restoreRow(int row, QFreeCmdRestore &restore, QFreeCmdRestore::Refusal *why);
    static QString refusalText(const QStringList &row, const QFreeCmdRestore::Refusal &why);
    void clearAnswerLists();
    void updateRestoreButton();

    QProjectDoc *m_pProject = nullptr;
    QProjectDoc *m_pWork = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    int m_nMode = 0;
    QLabel *m_pSummary = nullptr;
    QLabel *m_pRestoreNote = nullptr;
    QTableWidget *m_pTable = nullptr;
    class QPushButton *m_pRestore = nullptr;
};
