#pragma once
// One cylinder colour of the article-build dock and the module (a cylinder
// pattern of the archive folder) associated with it: the colour, a combo box
// of the folder's modules and of the machine's stitches, a preview, and
// buttons to edit, copy and paste the module. A stitch chosen becomes a
// module file of that name in the archive folder.
//
// Operations reported by signalWgtModuleAssOperation:
//   0 a module was associated   1 the module was removed
//   2 the module was edited     6 the preview or guide map was refreshed
//   7 the module was replaced by another (replaceModuleGf)
// The association is written into the project data (QModuleAssociations)
// of the document given to the constructor.

#include "orvextglobal.h"

#include <QRgb>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QModuleDocC;
class QOrvandoDoc;
class QOrvandoMachine;
class QPushButton;

class ORVEXT_EXPORT QWgtModuleAssColor : public QWidget
{
    Q_OBJECT

public:
    // What an entry of the combo box stands for (its item data).
    enum eEntry { eEntryNone = 0, eEntryFile = 1, eEntryStitch = 2 };
    enum eOperation { eAssociated = 0, eRemoved = 1, eEdited = 2, eRefreshed = 6, eReplaced = 7 };

    QWgtModuleAssColor(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent = nullptr);
    ~QWgtModuleAssColor() override;

    int indexColor() const { return m_nIndex; }
    void setIndexColor(int index);
    QRgb rgb() const { return m_rgb; }
    void setRgb(QRgb rgb);
    void setCboAssColorEnabled(bool on);
    QString moduleName() const { return m_strModule; }
    void setModuleName(const QString &name);
    // Loads the module file and makes it this colour's module; false (and no
    // module) when it does not load.
    bool associaModule(const QString &path);
    void updateModulePreview(bool emitRefresh);
    // The combo box lists the archive folder's modules and the machine's
    // stitches that have no module file yet.
    void updateComboBox();
    QModuleDocC *refModuleDoc() const { return m_pModule.get(); }
    void setupUiGuiMap();
    // Another colour copied its module: offer to paste it here.
    void setCopyModule(bool on, QModuleDocC *module);
    // Another module takes the place of this one (same name everywhere).
    void replaceModuleGf(const QString &path);
    // A module used elsewhere in the project, offered in this colour's list.
    void replaceInsideModuleGf(const QString &path);

    QComboBox *comboBox() const { return m_pCombo; }
    QLabel *previewLabel() const { return m_pPreview; }

signals:
    void signalWgtModuleAssOperation(qint32 operation);
    void signalWgtModuleAssModified(QModuleDocC *module);
    void signalWgtModuleAssCopied(QModuleDocC *module);
    void signalWgtModuleAllName(QString pathRef, QString pathNew);
    void signalWgtModuleAllProj(QWgtModuleAssColor *ref, QString pathRef, QString pathNew);

private:
    QString archiveDir() const;
    void storeAssociation();
    void addFileEntry(const QString &name);
    // The module file made for a machine stitch; empty when it cannot be written.
    QString moduleFromStitch(const QString &stitch);
    void onComboChosen(int row);
    void editModule();

    QOrvandoDoc *m_pDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    int m_nIndex = 0;
    QRgb m_rgb = 0xff000000u;
    QString m_strModule;
    std::unique_ptr<QModuleDocC> m_pModule;
    QString m_strCopyPath;
    bool m_bFilling = false;
    QLabel *m_pColour = nullptr;
    QComboBox *m_pCombo = nullptr;
    QLabel *m_pPreview = nullptr;
    QPushButton *m_pEdit = nullptr;
    QPushButton *m_pCopy = nullptr;
    QPushButton *m_pPaste = nullptr;
    QPushButton *m_pAll = nullptr;
};
