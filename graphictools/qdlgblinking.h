#pragma once
// The blink dialog: which colours of the drawing blink (style flag 0x200).
// The flag stays in the colour buttons; the main window starts or stops
// its blink timer from blinkColorCount after OK.

#include "graphictools/qdlgcolorattribute.h"

class QDlgBlinking : public QDlgColorAttribute
{
    Q_OBJECT

public:
    explicit QDlgBlinking(QGraphicToolsShell *mainWindow, QWidget *parent = nullptr);
    static const Traits &dialogTraits();

    // After OK: how many listed colours were marked blinking.
    int blinkColorCount() const { return m_nBlinkColorCount; }

protected:
    void writeFlag(QDockColorButton *button, bool checked) override;

private:
    int m_nBlinkColorCount = 0;
};
