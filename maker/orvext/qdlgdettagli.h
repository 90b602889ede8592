#pragma once
// Details of a machine configuration: its name, description, feeds and the
// gauges, diameters and needle counts it can be built with.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

class QMachineCfg;
class QPlainTextEdit;

class ORVEXT_EXPORT QDlgDettagli : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgDettagli &)>;

    QDlgDettagli(QMachineCfg *cfg, QWidget *parent = nullptr);
    ~QDlgDettagli() override;

    QString detailsText() const;
    static QString describe(const QMachineCfg *cfg);

    int exec() override;
    static void setTestHook(TestHook hook);

private:
    QPlainTextEdit *m_pText = nullptr;
};
