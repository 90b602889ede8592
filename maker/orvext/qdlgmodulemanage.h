#pragma once
// The editor of a cylinder module (a picture of the project's archive
// folder): its name, size and a magnified view; mirror and rotate it. OK
// writes the picture back to its file; a failed write says why and keeps the
// dialog open.

#include "orvextglobal.h"

#include <QDialog>
#include <QImage>

#include <functional>

class QLabel;
class QModuleDocC;
class QOrvandoDoc;
class QOrvandoMachine;

class ORVEXT_EXPORT QDlgModuleManage : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgModuleManage &)>;

    QDlgModuleManage(QModuleDocC *module, QOrvandoDoc *doc, QOrvandoMachine *machine, int mode = 0, int flags = 0,
                     const QString &text = QString(), QWidget *parent = nullptr);
    ~QDlgModuleManage() override;

    QModuleDocC *module() const { return m_pModule; }
    // The picture as edited so far (the module changes only on OK).
    QImage editedImage() const { return m_image; }
    void mirror(bool horizontal);
    void rotate();

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    void updateView();

    QModuleDocC *m_pModule = nullptr;
    QImage m_image;
    QLabel *m_pView = nullptr;
    QLabel *m_pSize = nullptr;
};
