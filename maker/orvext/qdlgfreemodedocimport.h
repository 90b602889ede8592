#pragma once
// Import of a manual-commands file into a range of steps: where the file's
// steps go (first project step, from 1), how many, and optionally only
// some feeds (none ticked: every feed, steps and strips included).

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QOrvandoDoc;
class QSpinBox;

class ORVEXT_EXPORT QDlgFreeModeDocImport : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgFreeModeDocImport &)>;

    QDlgFreeModeDocImport(QOrvandoDoc *workDoc, int projectSteps, int fileSteps, const QString &memo,
                          const QString &fileName, QWidget *parent = nullptr);
    ~QDlgFreeModeDocImport() override;

    // First project step (from 1) and number of steps; never more than the
    // file holds nor past the project's last step.
    void getSteps(int &first, int &count) const;
    void setSteps(int first, int count);
    // Chosen feeds (from 1), empty for all.
    QList<int> getFeeds() const;
    void setFeeds(const QList<int> &feeds);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    void limitCount();

    int m_nProjectSteps = 0;
    int m_nFileSteps = 0;
    QSpinBox *m_pFirst = nullptr;
    QSpinBox *m_pCount = nullptr;
    QList<QCheckBox *> m_listFeeds;
};
