#pragma once
// How the maker's modal dialogs run: a test (or any caller that must not
// block) can answer them without showing anything.
//
// run() asks, in this order: the dialog's own hook (it may fill the dialog's
// fields and returns the result), then the advisors' hook of OrvCom with the
// dialog's class name as the request (answer 1 accepts the dialog as it
// stands, anything else rejects it; in test mode without a hook the dialog is
// rejected); only then is the dialog shown modally.

#include "orvextglobal.h"

#include <QString>

#include <functional>

class QDialog;

class ORVEXT_EXPORT QOrvExtModal
{
public:
    static int run(QDialog *dialog, const QString &className, const std::function<int()> &ownHook);
};
