#pragma once
// One cylinder colour of the article-build dock: the colour, its palette
// index and the stitch module associated with it. The combo box offers the
// modules in the project's archive folder and the machine's stitches; a
// stitch chosen becomes a module file of that name in the archive folder.
//
// Its members and signals are those of the maker's module-association
// widget, so that the dock can take either.
//
// Operations reported through signalWgtModuleAssOperation: 0 a module was
// associated, 1 the association was removed.

#include <QFrame>
#include <QRgb>
#include <QString>

#include <memory>

class QComboBox;
class QLabel;
class QModuleDocC;
class QOrvandoDoc;
class QOrvandoMachine;

class QBuildArtColourRow : public QFrame
{
    Q_OBJECT

public:
    enum Operation { OpAssociated = 0, OpRemoved = 1 };

    QBuildArtColourRow(QOrvandoDoc *doc, QOrvandoMachine *machine, QWidget *parent);
    ~QBuildArtColourRow() override;

    void setIndexColor(int index);
    int indexColor() const { return m_nIndex; }
    void setRgb(QRgb rgb);
    void setCboAssColorEnabled(bool on);
    void setModuleName(const QString &name);
    QString moduleName() const { return m_strModule; }
    // Loads the module file; false (no module) when it cannot be read.
    bool associaModule(const QString &path);
    void updateModulePreview(bool force);
    // Refills the combo box from the archive folder and the machine.
    void updateComboBox();
    QModuleDocC *refModuleDoc() const { return m_pModule.get(); }
    void setupUiGuiMap();
    void setCopyModule(bool on, QModuleDocC *copy);
    void replaceModuleGf(const QString &path);
    void replaceInsideModuleGf(const QString &path);
    QComboBox *comboBox() const { return m_pCombo; }

    // What choosing the combo box's entry `text` does (as a user's choice).
    bool chooseModule(const QString &text);

signals:
    void signalWgtModuleAssOperation(qint32 nOperation);
    void signalWgtModuleAssModified(QModuleDocC *pModifiedModuleDoc);
    void signalWgtModuleAssCopied(QModuleDocC *pModuleDocCopy);
    void signalWgtModuleAllName(QString sPathModuleRef, QString sPathModuleNew);
    void signalWgtModuleAllProj(QBuildArtColourRow *pWgtModuleAssocRef, QString sPathModuleRef, QString sPathModuleNew);

private:
    QString archiveDir() const;
    // A module file made for a machine stitch; empty when it cannot be written.
    QString moduleFromStitch(const QString &stitch);
    void onActivated(int row);

    QOrvandoDoc *m_pDoc = nullptr;
    QOrvandoMachine *m_pMachine = nullptr;
    int m_nIndex = -1;
    QRgb m_rgb = 0;
    QString m_strModule;
    std::unique_ptr<QModuleDocC> m_pModule;
    QLabel *m_pSwatch = nullptr;
    QLabel *m_pName = nullptr;
    QLabel *m_pPreview = nullptr;
    QComboBox *m_pCombo = nullptr;
};
