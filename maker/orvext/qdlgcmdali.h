#pragma once
// The maker's editor of the feeder strip commands of one feeder type. The
// caller lists the steps that have a strip of the type (each with a copy of
// its command, which the dialog edits in place) and selects one of them:
// the one the user clicked. Beside each copy it hands over what the
// elaboration knows of the step: the feeds at which the type's feeders are
// at work and at which they leave the work.
//
// The table shows the feeders of the shown step, one row per (feed,
// feeder): at work or relaxed, initial and final value. "Aggiungi" adds a
// row; a row whose feeder is 0 is dropped on OK. OK writes the table of the
// shown step into its copy (after checking every row); Cancel keeps every
// copy as it was handed over. View mode (1) shows only; so does protected
// unless the machine lets the feeder type be edited when protected.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>
#include <QVector>

#include <functional>

class QCommandAlim;
class QComboBox;
class QLabel;
class QOrvandoDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgCmdAli : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdAli &)>;
    enum { eColFeed = 0, eColFeeder, eColWork, eColIni, eColFin, eColCount };

    QDlgCmdAli(QOrvandoDoc *doc, int type, int selectedIndex, const QList<int> &steps,
               const QList<QCommandAlim *> &copies, const QList<QVector<int>> &atWork,
               const QList<QVector<int>> &atExit, int mode, bool protectedMode, QWidget *parent = nullptr);
    ~QDlgCmdAli() override;

    bool isViewOnly() const { return m_bViewOnly; }
    int currentIndex() const { return m_nCurrent; }
    // Shows another listed step (its table first stored into its copy).
    bool showIndex(int index);
    QTableWidget *table() const { return m_pTable; }
    // Appends a row (feed from 1, feeder number, at work, values); false in
    // view mode.
    bool addRow(int feed, int feeder, bool work, int initial, int final);
    void clearRows();

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    void loadTable(int index);
    // Reads the table into the copy of the shown step; false (with the
    // reason) when a cell holds no whole number in range.
    bool storeTable(QString *error);

    QOrvandoDoc *m_pDoc = nullptr;
    int m_nType = 0;
    int m_nMode = 0;
    bool m_bViewOnly = false;
    int m_nFeeds = 1;
    int m_nCurrent = -1;
    QList<int> m_steps;
    QList<QCommandAlim *> m_copies;
    QList<QVector<int>> m_atWork;
    QList<QVector<int>> m_atExit;
    QComboBox *m_pCombo = nullptr;
    QTableWidget *m_pTable = nullptr;
    QLabel *m_pElab = nullptr;
};
