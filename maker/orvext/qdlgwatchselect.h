#pragma once
// The maker's selection list: names with icons, each checkable. The caller
// hands its selection (names) by reference; OK writes the checked names
// back into it, Cancel leaves it alone.

#include "orvextglobal.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <functional>

class QListWidget;

class ORVEXT_EXPORT QDlgWatchSelect : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgWatchSelect &)>;

    explicit QDlgWatchSelect(QWidget *parent = nullptr);
    ~QDlgWatchSelect() override;

    void setWatchCmd(const QString &title, const QStringList &names, const QList<QIcon> &icons,
                     QStringList &selection, const QString &helpKey);
    QString helpKey() const { return m_strHelpKey; }
    QStringList names() const;
    // Checks or unchecks one name; false when it is not listed.
    bool setChecked(const QString &name, bool checked);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    QListWidget *m_pList = nullptr;
    QStringList *m_pSelection = nullptr;
    QString m_strHelpKey;
};
