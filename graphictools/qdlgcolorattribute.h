#pragma once
// The common design of the three colour-attribute dialogs (blinking,
// protected, transparent): one row per colour that the active project's
// current plane really uses, a check box whose icon is the colour under the
// attribute's marker. OK writes the check states into the style flags of
// the colour buttons of that plane; nothing changes before OK.
//
// Each dialog is built on the caller's stack, filled in its constructor and
// run once with exec().

#include "projviewplane.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <functional>

class QCheckBox;
class QDockColorButton;
class QLabel;
class QMapDockColor;
class QOrvandoHelp;
class QGraphicToolsShell;
class QPushButton;
class QTableWidget;

class QDlgColorAttribute : public QDialog
{
    Q_OBJECT

public:
    // What tells the three dialogs apart.
    struct Traits {
        const char *className;    // also the help key and the form's name
        const char *title;
        const char *labelText;
        Qt::Alignment labelAlignment;
        const char *tableName;
        QSize size;
        bool fixedPlaces;         // widgets at fixed places (blink) or a layout
        const char *allOffText;   // null: no "all" buttons
        const char *allOnText;
        const char *markerIcon;
        const char *rowText;      // %1 = position in the colour bar, from 1
        quint32 flag;             // the style flag the dialog sets
        int lastPlane;            // planes from the cylinder to lastPlane are accepted
        int extraWidth;           // added to the column's width
        bool toggleThroughButton; // OK toggles (and signals) rather than sets
    };
    using TestHook = std::function<int(QDlgColorAttribute &)>;

    ~QDlgColorAttribute() override;

    const Traits &traits() const { return m_traits; }
    int plane() const { return m_nPlane; }
    int rowCount() const { return m_nRowCount; }
    QCheckBox *rowCheck(int row) const;
    // The row of the colour at a position of the colour bar (from 0), null
    // when the colour is not listed.
    QCheckBox *rowOfPosition(int position) const;
    QPushButton *buttonOk() const { return m_pButOk; }
    QPushButton *buttonExit() const { return m_pButExit; }
    QPushButton *buttonAllOn() const { return m_pButAllOn; }
    QPushButton *buttonAllOff() const { return m_pButAllOff; }
    QTableWidget *table() const { return m_pTable; }

    // While set, exec() of any of the three dialogs calls it instead of
    // showing the dialog.
    static void setTestHook(TestHook hook);
    int exec() override;

public slots:
    void onButHelpClicked();
    void onButOkClicked();
    void onButExitClicked();
    void onCheckClicked();
    void onButAllOnClicked();
    void onButAllOffClicked();

protected:
    QDlgColorAttribute(const Traits &traits, QGraphicToolsShell *mainWindow, QWidget *parent);
    // Builds the form and fills the table; the subclasses call it last in
    // their constructors.
    void build();
    void keyPressEvent(QKeyEvent *event) override;
    // The check state of one listed colour written to its button.
    virtual void writeFlag(QDockColorButton *button, bool checked);

private:
    void setupUi();
    void setupColorTable();
    void updateOk();
    QString rowText(int position) const;

    Traits m_traits;
    QGraphicToolsShell *m_pMainWindow = nullptr;
    QMapDockColor *m_pMapDockColor = nullptr;
    const quint32 *m_pHistogram = nullptr;
    int m_nPlane = -1;
    int m_nButtonCount = 0;
    int m_nRowCount = 0;
    QVector<quint8> m_initialStates;
    QOrvandoHelp *m_pHelp = nullptr;
    QString m_strHelp;

    QLabel *m_pLbTitle = nullptr;
    QTableWidget *m_pTable = nullptr;
    QPushButton *m_pButAllOff = nullptr;
    QPushButton *m_pButAllOn = nullptr;
    QPushButton *m_pButHelp = nullptr;
    QPushButton *m_pButOk = nullptr;
    QPushButton *m_pButExit = nullptr;
};
