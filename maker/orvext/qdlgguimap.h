#pragma once
// The yarn-guide map of the article: for every feed, the yarn guide on
// each of its two panels during the loading and during the take-down. OK
// writes the map into the document and ends with 1; Cancel ends with 0 and
// changes nothing.
//
// newSetup: the map was never confirmed; feeds without an entry start with
// the first yarn guide set up on the feed on panel 1.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QOrvandoAut;
class QOrvandoDoc;
class QTableWidget;

class ORVEXT_EXPORT QDlgGuiMap : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgGuiMap &)>;
    enum Phase { Carico = 0, Scarico = 1 };

    QDlgGuiMap(QOrvandoDoc *doc, QOrvandoAut *aut, bool newSetup, QWidget *parent = nullptr);
    ~QDlgGuiMap() override;

    int feeds() const;
    // The machine's yarn guides offered (0 = none is always offered too).
    QList<int> guides() const { return m_guides; }
    // The guide shown for a feed (from 1), phase and panel (1 or 2); 0 none.
    int guide(int feed, Phase phase, int panel) const;
    void setGuide(int feed, Phase phase, int panel, int guide);
    QOrvandoAut *orvandoAut() const { return m_pAut; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QComboBox *cell(int feed, Phase phase, int panel) const;

    QOrvandoDoc *m_pDoc = nullptr;
    QOrvandoAut *m_pAut = nullptr;
    QTableWidget *m_pTable = nullptr;
    QList<int> m_guides;
};
