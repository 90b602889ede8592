#pragma once
// The maker's editor of one QCommandDevice: a command point, a step command
// or a sock command. The dialog edits the command it is given in place, on
// OK only; Cancel leaves it untouched. The caller decides what to do with
// the command afterwards (insert it, or free it).
//
// Mode (QOrvandoCom::enEditCmdMode, 0x1000 added in free-command mode): 1
// shows the command read-only (OK then changes nothing), 2 insert, 4
// modify, 0x10 move: the fields are shown read-only and the needles to move
// by are asked ("spnOffset", read back with offset()). The step and sock
// editors derive from this one and add their own fields; every field is a
// spin box named after the member it edits.

#include "orvextglobal.h"

#include <QDialog>
#include <QList>
#include <QPoint>

#include <functional>

class QCommandDevice;
class QFormLayout;
class QLabel;
class QOrvandoDoc;
class QSpinBox;
class QVBoxLayout;

class ORVEXT_EXPORT QDlgCmdDevice : public QDialog
{
    Q_OBJECT

public:
    using TestHook = std::function<int(QDlgCmdDevice &)>;

    // A command point of the type at a drawing cell (needle, line).
    QDlgCmdDevice(QOrvandoDoc *doc, int type, QPoint cell, QCommandDevice *cmd, int mode, QWidget *parent = nullptr);
    ~QDlgCmdDevice() override;

    bool isViewOnly() const { return m_bViewOnly; }
    int editMode() const { return m_nMode; }
    QCommandDevice *command() const { return m_pCmd; }
    // The spin box of a field ("spnValue", "spnSecondValue", ...), null when
    // the dialog has none.
    QSpinBox *field(const QString &objectName) const;
    // Convenience for callers and tests: sets a field's value (clamped to
    // its range); false when the field does not exist or is read-only.
    bool setField(const QString &objectName, int value);
    // Move mode: the needles to move by (0 in other modes).
    int offset() const;
    bool setOffset(int needles);

    int exec() override;
    static void setTestHook(TestHook hook);

public slots:
    void accept() override;

protected:
    struct Field
    {
        QSpinBox *spin;
        int QCommandDevice::*member;
    };

    // For the derived editors: builds the frame around cmd.
    QDlgCmdDevice(QOrvandoDoc *doc, QCommandDevice *cmd, int mode, const QString &title, QWidget *parent);
    // A spin box for member, shown with label; its value is the member's.
    QSpinBox *addField(const QString &label, const char *objectName, int QCommandDevice::*member, int minimum,
                       int maximum);
    // Adds the OK / Cancel row; called once the fields stand.
    void finishForm();
    // Writes the fields into the command; derived editors add their marks.
    virtual void apply();
    // A line of information above the fields.
    void setInfo(const QString &text);

    QOrvandoDoc *m_pDoc = nullptr;
    QCommandDevice *m_pCmd = nullptr;
    int m_nMode = 0;
    bool m_bViewOnly = false;
    QList<Field> m_fields;

private:
    void buildFrame(const QString &title);

    QVBoxLayout *m_pLayout = nullptr;
    QFormLayout *m_pForm = nullptr;
    QLabel *m_pInfo = nullptr;
    QSpinBox *m_pOffset = nullptr;
};
