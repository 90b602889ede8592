#pragma once
// The transparency dialog: which colours of the drawing are left out of
// copies, pastes and drags (style flag 0x1, through the colour buttons).

#include "graphictools/qdlgcolorattribute.h"

class QDlgGrhOptTrasparenza : public QDlgColorAttribute
{
    Q_OBJECT

public:
    explicit QDlgGrhOptTrasparenza(QGraphicToolsShell *mainWindow, QWidget *parent = nullptr);
    static const Traits &dialogTraits();

};
