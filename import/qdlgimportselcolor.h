#pragma once
// "Colori": the picker in which the user chooses one of the machine's user
// colours while remapping the colours of an import. One colour cell per
// user colour of the cylinder palette, five to a row; a left click on a cell
// (without Ctrl or Shift) chooses it and ends the picker with 1. The title
// bar keeps its close button, which ends it with 0.

#include <QDialog>

class QDockColorButton;
class QDockColorButtonEater;
class QGridLayout;
class QKeyEvent;
class QMacSetting;
class QScrollArea;

class QDlgImportSelColor : public QDialog
{
    Q_OBJECT

public:
    explicit QDlgImportSelColor(QMacSetting *setting, QWidget *parent = nullptr);
    ~QDlgImportSelColor() override;

    // Runs the dialog modally, or through its test hook when one is set.
    int exec() override;

    // Builds the cells; false (and nothing built) without a machine setting.
    bool fillColors();

    // The cell clicked; null until a click. Valid while the picker lives.
    QDockColorButton *selectedButton = nullptr;

    QList<QDockColorButton *> buttons() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slot_leftMouseSelection(QDockColorButton *button);

private:
    QMacSetting *m_pSetting = nullptr;
    QDockColorButtonEater *m_pEater = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QGridLayout *gridLayout = nullptr;
};
