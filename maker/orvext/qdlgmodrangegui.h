#pragma once
// The maker's editor of a range of yarn-guide commands: the yarn-guide
// points (point type 2) of one guide number between two steps take a new
// value. OK changes the project's commands (result 1) when the range holds
// at least one point; Cancel changes nothing.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QOrvandoDoc;
class QSpinBox;

class ORVEXT_EXPORT QDlgModRangeGui : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgModRangeGui &)>;

    explicit QDlgModRangeGui(QOrvandoDoc *doc, QWidget *parent = nullptr);
    ~QDlgModRangeGui() override;

    // Guide number from 1; steps from 1, inclusive.
    void setRange(int guide, int firstStep, int lastStep, int value);
    int changedCount() const { return m_nChanged; }

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QOrvandoDoc *m_pDoc = nullptr;
    int m_nFeeds = 1;
    int m_nChanged = 0;
    QSpinBox *m_pGuide = nullptr;
    QSpinBox *m_pFirst = nullptr;
    QSpinBox *m_pLast = nullptr;
    QSpinBox *m_pValue = nullptr;
};
