#pragma once
// The editor of a stitch module: its grid of stitch codes (0 knit, 1 tuck,
// 2 float), the width and height, a description. A click on a cell gives it
// the chosen stitch. OK writes the module back to its file
// (QOrvandoDoc::saveModuleM); a failed write says why and keeps the dialog
// open. A module file of another format, or a module of more than 256
// cells a side, is not opened: exec() says why and answers Rejected.

#include "orvextglobal.h"

#include <QDialog>

#include <functional>

#include "qmoduledocm.h"

class QComboBox;
class QLineEdit;
class QOrvandoDoc;
class QOrvandoMachine;
class QSpinBox;
class QTableWidget;

class ORVEXT_EXPORT QDlgModuleMglManage : public QDialog
{
    Q_OBJECT

public:
    enum eStitch { eKnit = 0, eTuck = 1, eFloat = 2, eStitchCount = 3 };
    using TestHook = std::function<int(QDlgModuleMglManage &)>;

    QDlgModuleMglManage(QModuleDocM *module, QOrvandoDoc *doc, QOrvandoMachine *machine, int mode = 0,
                        bool readOnly = false, bool fromProject = false, bool copy = false,
                        const QString &text = QString(), bool newModule = false, QWidget *parent = nullptr);
    ~QDlgModuleMglManage() override;

    // The grid as edited so far (the module changes only on OK).
    const QModuleDocM &edited() const { return m_edited; }
    void setGridSize(int width, int height);
    void setStitch(int x, int y, int code);
    QTableWidget *grid() const { return m_pGrid; }

    static QString stitchName(int code);
    static QColor stitchColor(int code);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

private:
    // Whether the module is small enough to be shown as a grid.
    bool fitsGrid() const;
    void fillGrid();

    QModuleDocM *m_pModule = nullptr;
    QOrvandoDoc *m_pDoc = nullptr;
    QModuleDocM m_edited;
    bool m_bReadOnly = false;
    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pHeight = nullptr;
    QComboBox *m_pStitch = nullptr;
    QLineEdit *m_pDescription = nullptr;
    QTableWidget *m_pGrid = nullptr;
};
