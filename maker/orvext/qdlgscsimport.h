#pragma once
// Where an SCS acquisition comes from: a USB drive or the machine itself.
// Result: 1 USB drive, 2 the machine, 0 cancelled.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QKeyEvent;

class ORVEXT_EXPORT QDlgScsImport : public QDialog
{
    Q_OBJECT

public:
    enum eSource { eCancel = 0, eUsb = 1, eMachine = 2 };
    using TestHook = std::function<int(QDlgScsImport &)>;

    explicit QDlgScsImport(QWidget *parent = nullptr);
    ~QDlgScsImport() override;

    int exec() override;
    static void setTestHook(TestHook hook);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
