#pragma once
// Push-button style sheets shared by the machine-commands dock, which also
// reads a button's state back by comparing its sheet with these texts: the
// texts are exact and must stay different from each other.

#include <QString>

extern const QString glbStyleButtonWhite;     // point device off
extern const QString glbStyleButtonBlue;      // point device on
extern const QString glbStyleButtonLightGray; // strip and step device off
extern const QString glbStyleButtonGreen;     // strip and step device on
extern const QString glbStyleSockOff;         // sock device off
extern const QString glbStyleSockOn;          // sock device on
extern const QString glbStyleButtonGrayLeft;  // the oil-sock button
