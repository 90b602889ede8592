#pragma once
// The protect dialog: which colours of the drawing no tool may overwrite
// (style flag 0x2, which reaches the engine through the colour buttons).

#include "graphictools/qdlgcolorattribute.h"

class QDlgGrhOptProtezione : public QDlgColorAttribute
{
    Q_OBJECT

public:
    explicit QDlgGrhOptProtezione(QGraphicToolsShell *mainWindow, QWidget *parent = nullptr);
    static const Traits &dialogTraits();

};
