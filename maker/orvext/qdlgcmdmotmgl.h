#pragma once
// The maker's editor of the stitch-motor strip command of a step: per feed
// of the machine an initial and a final quota. It edits the command given
// in place, on OK only. View mode (1) shows the quotas read-only; so does
// protected (the project in SCS control or protected mode) unless the
// machine lets the stitch motor be edited when protected.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QCommandMotMgl;
class QOrvandoDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgCmdMotMgl : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdMotMgl &)>;

    QDlgCmdMotMgl(QOrvandoDoc *doc, QCommandMotMgl *strip, int step, int mode, bool protectedMode,
                  QWidget *parent = nullptr);
    ~QDlgCmdMotMgl() override;

    bool isViewOnly() const { return m_bViewOnly; }
    int feeds() const { return m_nFeeds; }
    // The quotas shown for a feed (0-based row of the table).
    bool setQuota(int feed, int initial, int final);
    int quotaIni(int feed) const;
    int quotaFin(int feed) const;

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

protected:
    virtual void apply();

    QOrvandoDoc *m_pDoc = nullptr;
    QCommandMotMgl *m_pStrip = nullptr;
    int m_nStep = 0;
    int m_nMode = 0;
    bool m_bViewOnly = false;
    int m_nFeeds = 0;
    QTableWidget *m_pTable = nullptr;
};
