#pragma once
// A plain text window with the commands or the SCS zones of a project, for
// debugging (opened from the project window's debug chooser).

#include "orvextglobal.h"

#include <QWidget>

class QOrvandoDoc;
class QPlainTextEdit;

class ORVEXT_EXPORT QWgtDebugInfo : public QWidget
{
    Q_OBJECT

public:
    explicit QWgtDebugInfo(QWidget *parent = nullptr);
    ~QWgtDebugInfo() override;

    void generateInfoCmds(QOrvandoDoc *doc);
    void generateInfoScs(QOrvandoDoc *doc);
    QString text() const;

private:
    QPlainTextEdit *m_pText = nullptr;
};
