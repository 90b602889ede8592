#pragma once
// The yarn-guide association of the article: which of the machine's yarn
// guides work on each feed and which clamp, if any, holds each of them. OK
// writes the set-up into the document and ends with 1; Cancel ends with 0
// and changes nothing. Feeders already given to a guide are kept.
//
// locked: the project is in SCS control or protected mode; the set-up is
// shown read-only and OK only confirms it.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QOrvandoDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgGuiAssoc : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgGuiAssoc &)>;
    // What a cell of (feed, guide) holds.
    enum Use { NotUsed = -1, NoClamp = 0, Clamp1 = 1, Clamp2 = 2 };

    QDlgGuiAssoc(QOrvandoDoc *doc, bool newSetup, bool locked, QWidget *parent = nullptr);
    ~QDlgGuiAssoc() override;

    int feeds() const;
    QList<int> guides() const { return m_guides; }
    Use use(int feed, int guide) const;
    void setUse(int feed, int guide, Use use);
    bool isLocked() const { return m_bLocked; }
    bool isNewSetup() const { return m_bNewSetup; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QComboBox *cell(int feed, int guide) const;

    QOrvandoDoc *m_pDoc = nullptr;
    bool m_bNewSetup = false;
    bool m_bLocked = false;
    QTableWidget *m_pTable = nullptr;
    QList<int> m_guides;
};
