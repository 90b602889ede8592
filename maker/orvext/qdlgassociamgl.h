#pragma once
// The maker's module association of free-command mode: for every step
// association index the work copy's steps use, the stitch modules (from the
// project archive) laid over the whole needle range. OK writes the
// associations into the work copy's free-mode data and ends with 1; Cancel
// changes nothing.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>

#include <functional>

class QComboBox;
class QOrvandoDoc;

class ORVEXT_EXPORT QDlgAssociaMgl : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgAssociaMgl &)>;

    explicit QDlgAssociaMgl(QOrvandoDoc *workDoc, QWidget *parent = nullptr);
    ~QDlgAssociaMgl() override;

    // The association indexes shown, in order, and the module chosen for
    // each (empty = none).
    QList<int> listIndexes() const { return m_indexes; }
    QString moduleOf(int index) const;
    bool setModule(int index, const QString &module);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QOrvandoDoc *m_pDoc = nullptr;
    QList<int> m_indexes;
    QList<QComboBox *> m_combos;
};
