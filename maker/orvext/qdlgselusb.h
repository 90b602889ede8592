#pragma once
// Picks one of several removable drives: a list of the drives (icon and
// name); usbPath() is the chosen drive's root.

#include "orvextglobal.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <functional>

class QListWidget;

class ORVEXT_EXPORT QDlgSelUsb : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgSelUsb &)>;

    QDlgSelUsb(const QStringList &paths, const QList<QIcon> &icons, const QStringList &names,
               QWidget *parent = nullptr);
    ~QDlgSelUsb() override;

    // The root of the chosen drive; empty while none is chosen.
    QString usbPath() const;
    QStringList paths() const { return m_paths; }
    void selectDrive(int index);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    QStringList m_paths;
    QListWidget *m_pList = nullptr;
};
