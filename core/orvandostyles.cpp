/*
 * Holds the one definition of each button style sheet; every sheet selects QPushButton and sets a
 * background and a text alignment.
 */
#include "orvandostyles.h"

const QString glbStyleButtonWhite = QStringLiteral(" QPushButton { background : white; text-align : center; }");
const QString glbStyleButtonBlue =
    QStringLiteral(" QPushButton { background : rgb(150,210,230); text-align : center; }");
const QString glbStyleButtonLightGray = QStringLiteral(" QPushButton { background : lightgray; text-align : center; }");
const QString glbStyleButtonGreen =
    QStringLiteral(" QPushButton { background : rgb(128,255,128); text-align : center; }");
// Looks the same as glbStyleButtonLightGray; only the spaces before QPushButton and the closing
// brace make the two texts differ, so tidying them would make them equal.
const QString glbStyleSockOff = QStringLiteral("QPushButton { background : lightgray; text-align : center;}");
const QString glbStyleSockOn = QStringLiteral("QPushButton { background : rgb(225, 10, 10); text-align : center;}");
const QString glbStyleButtonGrayLeft = QStringLiteral(" QPushButton { background : gray; text-align : left; }");
