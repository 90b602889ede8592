#pragma once
// The stitch take-down of a project: how many steps the take-down knits
// above the drawing and on which feed it starts. OK writes both into the
// document and ends with 1; Cancel ends with 0 and changes nothing.
//
// newSetup: the take-down was never confirmed; the dialog then proposes the
// machine's default (one step per feed of the machine, feed 1) for values
// that were never set.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QOrvandoDoc;
class QSpinBox;

class ORVEXT_EXPORT QDlgMglScarico : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgMglScarico &)>;

    QDlgMglScarico(QOrvandoDoc *doc, bool newSetup, QWidget *parent = nullptr);
    ~QDlgMglScarico() override;

    // The values shown; setters for hooks and callers.
    int scarico() const;
    void setScarico(int steps);
    int cadScarico() const;
    void setCadScarico(int feed);
    bool isNewSetup() const { return m_bNewSetup; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    void updateLines();

    QOrvandoDoc *m_pDoc = nullptr;
    bool m_bNewSetup = false;
    QSpinBox *m_pSpnSteps = nullptr;
    QComboBox *m_pCboFeed = nullptr;
    QLabel *m_pLabLines = nullptr;
};
