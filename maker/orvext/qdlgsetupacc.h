#pragma once
// The accessory set-up of a project: which feeders stand on each feed
// (one column per feeder kind, feeder 1 of the kind). OK writes the set-up
// into the document.
//
// Result: 1 when the set-up was accepted and changed; for a new set-up
// (newSetup true) every OK counts, since it completes the project. Without
// editable accessories the table is shown read-only and OK changes nothing.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QOrvandoDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgSetupAcc : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgSetupAcc &)>;

    QDlgSetupAcc(QOrvandoDoc *doc, bool newSetup, bool accessoriesEditable, QWidget *parent = nullptr);
    ~QDlgSetupAcc() override;

    // The feeder kinds shown, in column order (QProjectSetup strip ids).
    static QList<int> feederKinds();
    int feeds() const;
    // The state shown for a feed (from 1) and a kind; setters for hooks.
    bool isFeederChecked(int feed, int kind) const;
    void setFeederChecked(int feed, int kind, bool on);
    bool isEditable() const { return m_bEditable; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    // Writes the table into the document; true when something changed.
    bool apply();

    QOrvandoDoc *m_pDoc = nullptr;
    bool m_bNewSetup = false;
    bool m_bEditable = false;
    QTableWidget *m_pTable = nullptr;
};
